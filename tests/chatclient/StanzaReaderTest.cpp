#include "platform/xmpp/StanzaReader.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

namespace {

constexpr auto streamHeader = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                              "xmlns:stream='http://etherx.jabber.org/streams'>";

/// A tag of `count` attributes, each named by `name` from its number.
QByteArray tagWith(int count, const std::function<QByteArray(int)>& name, const QByteArray& tag = "x")
{
    QByteArray attributes;
    for (int number = 0; number < count; ++number)
        attributes += ' ' + name(number) + "='v'";
    return '<' + tag + attributes + "/>";
}

QByteArray plainName(int number)
{
    return 'a' + QByteArray::number(number);
}

QByteArray declaration(int number)
{
    return "xmlns:p" + QByteArray::number(number);
}

/// What the reader makes of the stream's parts, given one after the other: the stanzas' names and the text of
/// their bodies, and "unreadable" where it gives up.
QStringList read(const QByteArrayList& parts)
{
    StanzaReader reader;
    QStringList heard;
    for (const QByteArray& part : parts) {
        reader.addData(part);
        for (auto token = reader.next(); token != StanzaReader::Token::NeedsMore; token = reader.next()) {
            if (token == StanzaReader::Token::Unreadable)
                return heard << "unreadable";
            if (token == StanzaReader::Token::Stanza) {
                const XmlElement stanza = reader.takeStanza();
                heard += stanza.name + ':' + stanza.child("body").text;
            }
        }
    }
    return heard;
}

QStringList read(const QByteArray& stream, qsizetype piece)
{
    QByteArrayList pieces;
    for (qsizetype at = 0; at < stream.size(); at += piece)
        pieces += stream.mid(at, piece);
    return read(pieces);
}

/// Cut in two at every byte, and in many pieces of a few sizes.
void expectReadInAnyPieces(const QByteArray& stream, const QStringList& expected)
{
    for (const qsizetype piece : {stream.size(), qsizetype(1), qsizetype(7), qsizetype(64)})
        EXPECT_EQ(read(stream, piece), expected) << "in pieces of " << piece;
    for (qsizetype cut = 1; cut < stream.size(); ++cut)
        ASSERT_EQ(read({stream.left(cut), stream.mid(cut)}), expected) << "cut at " << cut;
}

TEST(StanzaReader, PassesOverAStanzaWithATagThatWouldCostMoreThanItsSizeAndReadsTheNext)
{
    const std::pair<const char*, QByteArray> hostile[] = {
        {"200,000 attributes", tagWith(200'000, plainName)},
        {"65 attributes", tagWith(65, plainName)},
        {"65 prefixed attributes",
         "<x xmlns:p='u'" + tagWith(64, [](int n) { return "p:" + plainName(n); }).mid(2)},
        {"65 namespace declarations in one tag", tagWith(65, declaration)},
        {"65 in scope", tagWith(40, declaration, "y").chopped(2) + '>' + tagWith(23, declaration) + "</y>"},
        {"a name of 1025 characters", '<' + QByteArray(1025, 'n') + "/>"},
        {"an attribute's name of 5,000", "<x " + QByteArray(5000, 'n') + "='v'/>"},
        {"a tag of more than 64 KiB", "<x a='" + QByteArray(64 * 1024, 'v') + "'/>"},
        {"such a tag with a body inside",
         "<y" + tagWith(100, plainName).mid(2).chopped(2) + "><body>b</body></y>"},
        {"such a tag with others after it", tagWith(100, plainName) + "<body>b</body><z a='1'><w/></z>"},
    };
    for (const auto& [description, tag] : hostile) {
        SCOPED_TRACE(description);
        const QByteArray stream = streamHeader + QByteArray("<message><body>太多的</body>") + tag
                                  + "</message><message><body>下一条</body></message>";
        for (const qsizetype piece : {64 * 1024, 1000, 7})
            EXPECT_EQ(read(stream, piece), QStringList{"message:下一条"}) << "in pieces of " << piece;
    }
    const QByteArray asStanza =
        streamHeader + tagWith(100, plainName, "message") + "<message><body>下一条</body></message>";
    EXPECT_EQ(read(asStanza, 64 * 1024), QStringList{"message:下一条"});
}

TEST(StanzaReader, ReadsAsBeforeWhatLooksLikeMarkupInsideValuesTextAndCData)
{
    const QByteArray stream = streamHeader
                              + QByteArray("<message id='a>b' type=\"c'/>d\" xmlns:p='u'><p:x p:y='1'/>"
                                           "<body>1 &lt; 2 &amp; 3 > 2</body></message>"
                                           "<message><body><![CDATA[<x a='1' ]] ]> </body>]]></body>"
                                           "</message><iq/><message><body></body></message>")
                              + tagWith(64, plainName, "message");
    expectReadInAnyPieces(
        stream, {"message:1 < 2 & 3 > 2", "message:<x a='1' ]] ]> </body>", "iq:", "message:", "message:"});
}

TEST(StanzaReader, StillRefusesWhatXmppForbidsInATagThatItPassesOver)
{
    for (const QByteArray& forbidden :
         {tagWith(100, plainName).chopped(2) + " b='<'/>", tagWith(100, plainName).chopped(2) + "<a/>",
          QByteArray("<!-- ") + tagWith(100, plainName) + " -->", QByteArray("<1 a='b'/>"),
          "<x>" + tagWith(100, plainName) + "<!DOCTYPE x></x>"}) {
        SCOPED_TRACE(forbidden.left(40).toStdString());
        const QByteArray stream = streamHeader + QByteArray("<message>") + forbidden
                                  + "</message><message><body>下一条</body></message>";
        EXPECT_EQ(read(stream, 7), QStringList{"unreadable"});
    }
    const QByteArray declared =
        "<!DOCTYPE stream:stream [<!ENTITY a 'b'>]>" + QByteArray(streamHeader).mid(21);
    EXPECT_EQ(read(declared, 7), QStringList{"unreadable"}) << "before anything else";
}

} // namespace
