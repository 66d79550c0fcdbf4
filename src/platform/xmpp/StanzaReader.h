#pragma once

#include "platform/xmpp/TagFilter.h"
#include "platform/xmpp/XmlElement.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

/// Reads the elements of an XMPP stream from its bytes as they come, without recursion, and refuses what XMPP
/// forbids: a document type, an entity, a comment or a processing instruction, any text that is not
/// well-formed UTF-8 XML 1.0, and a stanza too large to hold. A stanza nested too deep, or with a tag that
/// would cost the reader more than its size, is skipped.
class StanzaReader {
public:
    enum class Token { NeedsMore, StreamStart, Stanza, StreamEnd, Unreadable };

    /// Forgets all, for a new stream on the same connection.
    void restart();
    void addData(const QByteArray& bytes);
    /// The next thing read; after `Unreadable`, nothing more is.
    Token next();
    /// The stanza that `next` has just given.
    XmlElement takeStanza();

private:
    Token read(QXmlStreamReader::TokenType type);
    Token startElement();
    Token endElement();
    void addText();
    Token refuse();

    TagFilter m_filter;
    QXmlStreamReader m_reader;
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    std::vector<XmlElement> m_open; ///< The stanza being read and its open descendants.
    XmlElement m_stanza;
    int m_depth = 0;           ///< Of the open elements, the stream's root among them.
    qint64 m_unfinished = 0;   ///< Bytes added since the last stanza ended.
    bool m_isSkipping = false; ///< Whether the stanza being read has proved too deep or too costly.
    bool m_isUnreadable = false;
};
