#include "Measure.h"
#include "platform/xmpp/StanzaReader.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

constexpr int runs = 11;
constexpr int mebibyte = 1 << 20;
constexpr qsizetype readSize = 64 * 1024; // As the connection reads.
constexpr auto streamHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";

/// A butler's text as it arrives: a message of a few attributes, its body and its content.
QByteArray ordinaryMessage(int number, const QByteArray& text)
{
    const QByteArray id = QByteArray::number(number);
    return "<message xmlns='jabber:client' type='chat' id='m" + id
           + "' from='b1@staff.localhost/desk' to='1001@members.localhost/phone'><body>" + text
           + "</body><content xmlns='urn:silkorbit:chat:1' type='text'>{\"text\":\"" + text
           + "\"}</content><stanza-id xmlns='urn:xmpp:sid:0' by='1001@members.localhost' id='a" + id
           + "'/></message>";
}

/// Short messages up to 2 MiB, after one of 1 MiB if asked for.
QByteArray ordinaryStream(bool withLargeMessage)
{
    QByteArray stream = streamHeader;
    if (withLargeMessage)
        stream += ordinaryMessage(0, QByteArray(mebibyte, 'x'));
    for (int number = 1; stream.size() < 2 * mebibyte; ++number)
        stream += ordinaryMessage(number, "好的，已为您订好今晚七点的位子。");
    return stream;
}

/// 2 MiB of messages whose tags have the attributes.
QByteArray hostileStream(int attributes)
{
    QByteArray tag = "<message";
    for (int number = 0; number < attributes; ++number)
        tag += " a" + QByteArray::number(number, 36) + "=''";
    QByteArray stream = streamHeader;
    while (stream.size() < 2 * mebibyte)
        stream += tag + "><body>乱发的</body></message>";
    return stream;
}

void readPieces(const QByteArray& stream, const std::function<void(const QByteArray&)>& read)
{
    for (qsizetype at = 0; at < stream.size(); at += readSize)
        read(stream.mid(at, readSize));
}

double readingMs(const QByteArray& stream)
{
    return medianMilliseconds(runs, [&] {
        StanzaReader reader;
        readPieces(stream, [&](const QByteArray& piece) {
            reader.addData(piece);
            for (auto token = reader.next(); token != StanzaReader::Token::NeedsMore; token = reader.next())
                ASSERT_NE(token, StanzaReader::Token::Unreadable);
        });
    });
}

TEST(Stanzas, OrdinaryReading)
{
    for (const bool withLargeMessage : {false, true}) {
        const QByteArray stream = ordinaryStream(withLargeMessage);
        const double filterMs = medianMilliseconds(runs, [&] {
            TagFilter filter;
            readPieces(stream, [&](const QByteArray& piece) { EXPECT_FALSE(filter.pass(piece).isEmpty()); });
        });
        const double xmlMs = medianMilliseconds(runs, [&] {
            QXmlStreamReader reader;
            readPieces(stream, [&](const QByteArray& piece) {
                reader.addData(piece);
                while (reader.readNext() != QXmlStreamReader::Invalid) {
                }
                ASSERT_EQ(reader.error(), QXmlStreamReader::PrematureEndOfDocumentError);
            });
        });
        reportRatio(QString("stanzas: tag filter against the XML reader, short messages%1")
                        .arg(withLargeMessage ? " after 1 MiB" : ""),
                    filterMs, xmlMs, "ms", 0.5);
    }
}

TEST(Stanzas, HostileReading)
{
    const double ordinaryMs = readingMs(ordinaryStream(false));
    for (const int attributes : {65, 28'000, 200'000}) {
        reportRatio(
            QString("stanzas: 2 MiB of tags of %L1 attributes against short messages").arg(attributes),
            readingMs(hostileStream(attributes)), ordinaryMs, "ms", 1);
    }
}

} // namespace
