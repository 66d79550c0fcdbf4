#include "platform/xmpp/StanzaReader.h"

namespace {

constexpr auto streamNamespace = "http://etherx.jabber.org/streams";

// Real stanzas nest up to about 8 elements (an archived message in its result), so 32 leaves room for any
// extension while the stanza's value stays shallow enough for its recursive copy and destruction.
constexpr int deepestStanza = 32;
// The server lets a staff message of 8 MiB through, and it must arrive whole. Twice that bounds what one
// stanza, or a declaration or tag that never ends, can make the reader hold.
constexpr qint64 largestStanza = 16 * 1024 * 1024;

} // namespace

void StanzaReader::restart()
{
    m_filter.restart();
    m_reader.clear();
    m_utf8 = QStringDecoder(QStringDecoder::Utf8);
    m_open.clear();
    m_stanza = {};
    m_depth = 0;
    m_unfinished = 0;
    m_isSkipping = m_isUnreadable = false;
}

void StanzaReader::addData(const QByteArray& bytes)
{
    m_unfinished += bytes.size();
    // The XML reader may take a broken sequence for U+FFFD, so the bytes are checked on their own.
    (void)QString(m_utf8(bytes));
    if (m_utf8.hasError() || m_unfinished > largestStanza)
        m_isUnreadable = true;
    m_reader.addData(m_filter.pass(bytes));
}

StanzaReader::Token StanzaReader::next()
{
    while (!m_isUnreadable) {
        if (const Token token = read(m_reader.readNext()); token != Token::NeedsMore)
            return token;
        if (m_reader.hasError())
            return Token::NeedsMore;
    }
    return Token::Unreadable;
}

XmlElement StanzaReader::takeStanza()
{
    return std::exchange(m_stanza, {});
}

StanzaReader::Token StanzaReader::read(QXmlStreamReader::TokenType type)
{
    switch (type) {
    case QXmlStreamReader::Invalid:
        return m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Token::NeedsMore
                                                                                 : refuse();
    case QXmlStreamReader::StartDocument: {
        const auto encoding = m_reader.documentEncoding();
        return encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
                   ? Token::NeedsMore
                   : refuse();
    }
    case QXmlStreamReader::StartElement:
        return startElement();
    case QXmlStreamReader::EndElement:
        return endElement();
    case QXmlStreamReader::Characters:
        addText();
        return Token::NeedsMore;
    default: // A document type, an entity reference, a comment or a processing instruction.
        return refuse();
    }
}

StanzaReader::Token StanzaReader::startElement()
{
    ++m_depth;
    if (m_depth == 1) {
        const bool isStream = m_reader.name() == QLatin1String("stream")
                              && m_reader.namespaceUri() == QLatin1String(streamNamespace);
        return isStream ? Token::StreamStart : refuse();
    }
    if (m_isSkipping || m_depth - 1 > deepestStanza
        || m_reader.namespaceUri() == QLatin1String(TagFilter::passedOver)) {
        m_isSkipping = true;
        m_open.clear();
        return Token::NeedsMore;
    }
    XmlElement element{m_reader.name().toString(), {{"xmlns", m_reader.namespaceUri().toString()}}};
    for (const QXmlStreamAttribute& attribute : m_reader.attributes())
        element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    m_open.push_back(std::move(element));
    return Token::NeedsMore;
}

StanzaReader::Token StanzaReader::endElement()
{
    --m_depth;
    if (m_depth == 0)
        return Token::StreamEnd;
    if (m_isSkipping) {
        m_isSkipping = m_depth > 1;
        if (!m_isSkipping)
            m_unfinished = 0;
        return Token::NeedsMore;
    }
    XmlElement element = std::move(m_open.back());
    m_open.pop_back();
    if (!m_open.empty()) {
        m_open.back().children.push_back(std::move(element));
        return Token::NeedsMore;
    }
    m_stanza = std::move(element);
    m_unfinished = 0;
    return Token::Stanza;
}

void StanzaReader::addText()
{
    if (!m_open.empty())
        m_open.back().text += m_reader.text();
}

StanzaReader::Token StanzaReader::refuse()
{
    m_isUnreadable = true;
    return Token::Unreadable;
}
