#include "platform/xmpp/TagFilter.h"

#include <algorithm>

namespace {

// Real stanzas carry at most a dozen attributes on a tag and a few namespaces in scope. At these bounds a tag
// costs the reader no more than half again what ordinary markup of its size does; past them, attributes or
// namespaces cost it the square of their number.
constexpr int mostAttributes = 64;
constexpr int mostDeclarations = 64;
// The reader cannot read a name of more than 4096 characters, and would end the stream at it each time the
// stanza came again from the archive.
constexpr qsizetype longestName = 1024;
constexpr qsizetype longestTag = 64 * 1024;

constexpr QByteArrayView cdataStart = "<![CDATA[";
constexpr QByteArrayView declarationPrefix = "xmlns:";

bool isSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool startsName(char byte)
{
    const auto code = uchar(byte);
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_' || code == ':'
           || code >= 0x80;
}

/// How many of `closer` end the bytes, counting on into the `before` that came before them when all do.
int closersAtEnd(QByteArrayView bytes, char closer, int before)
{
    const auto last =
        std::find_if(bytes.rbegin(), bytes.rend(), [closer](char byte) { return byte != closer; });
    const auto count = int(std::min<qsizetype>(last - bytes.rbegin(), 2));
    return last == bytes.rend() ? std::min(count + before, 2) : count;
}

} // namespace

void TagFilter::restart()
{
    *this = {};
}

QByteArray TagFilter::pass(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        switch (m_state) {
        case State::Text:
            at = readText(bytes, at, out);
            break;
        case State::StartTag:
            at = readStartTag(bytes, at, out);
            break;
        case State::Quoted:
            at = readQuoted(bytes, at, out);
            break;
        case State::EndTag:
            at = readEndTag(bytes, at, out);
            break;
        case State::CData:
            at = passUntilClosed(bytes, at, ']', 2, out);
            break;
        case State::Instruction:
            at = passUntilClosed(bytes, at, '?', 1, out);
            break;
        case State::Refused:
            return out;
        case State::Markup:
            startMarkup(bytes[at++], out);
            break;
        case State::Declaration:
            readDeclaration(bytes[at++], out);
        }
    }
    return out;
}

qsizetype TagFilter::readText(QByteArrayView bytes, qsizetype at, QByteArray& out)
{
    const qsizetype markup = bytes.indexOf('<', at);
    if (markup < 0) {
        out += bytes.sliced(at);
        return bytes.size();
    }
    out += bytes.sliced(at, markup - at);
    m_state = State::Markup;
    m_held = "<";
    m_isReplaced = false;
    return markup + 1;
}

void TagFilter::startMarkup(char byte, QByteArray& out)
{
    m_held += byte;
    if (byte == '/') {
        m_state = State::EndTag;
        m_isReplaced = isStandingIn() && m_depth >= m_standInDepth;
    } else if (byte == '!') {
        m_state = State::Declaration;
    } else if (byte == '?') {
        m_state = State::Instruction;
        m_closers = 0;
        out += m_held;
        m_held.resize(0);
    } else if (startsName(byte)) {
        m_state = State::StartTag;
        m_isReplaced = isStandingIn();
        m_length = 2;
        m_nameLength = m_longestName = m_matched = 0;
        m_attributes = m_declarations = 0;
        m_isDeclaration = m_isEmpty = false;
        readName(byte);
    } else {
        refuse(out);
    }
}

qsizetype TagFilter::readStartTag(QByteArrayView bytes, qsizetype at, QByteArray& out)
{
    // The bytes up to the next that ends the tag or a name are held back at once.
    qsizetype end = at;
    for (; end < bytes.size(); ++end) {
        const char byte = bytes[end];
        if (byte == '>' || byte == '<' || byte == '\'' || byte == '"')
            break;
        m_isEmpty = byte == '/';
        if (byte == '=') {
            endName();
            ++m_attributes;
            m_declarations += int(std::exchange(m_isDeclaration, false));
        } else if (isSpace(byte) || byte == '/') {
            endName();
        } else {
            readName(byte);
        }
    }
    const bool isEnded = end < bytes.size();
    end += qsizetype(isEnded);
    hold(bytes.sliced(at, end - at));
    m_length += end - at;
    checkBounds();
    if (!isEnded)
        return end;
    if (const char byte = bytes[end - 1]; byte == '>') {
        openElement(out);
    } else if (byte == '<') {
        refuse(out);
    } else {
        endName();
        m_quote = byte;
        m_isEmpty = false;
        m_state = State::Quoted;
    }
    return end;
}

qsizetype TagFilter::readQuoted(QByteArrayView bytes, qsizetype at, QByteArray& out)
{
    const qsizetype end = holdThrough(m_quote, bytes, at, out);
    if (m_state == State::Refused)
        return end;
    if (bytes[end - 1] == m_quote)
        m_state = State::StartTag;
    checkBounds();
    return end;
}

qsizetype TagFilter::readEndTag(QByteArrayView bytes, qsizetype at, QByteArray& out)
{
    const qsizetype end = holdThrough('>', bytes, at, out);
    if (m_state == State::Refused || bytes[end - 1] != '>')
        return end;
    out += m_isReplaced ? QByteArrayView("</x>") : QByteArrayView(m_held);
    m_held.resize(0);
    m_state = State::Text;
    closeElement();
    return end;
}

qsizetype TagFilter::holdThrough(char closer, QByteArrayView bytes, qsizetype at, QByteArray& out)
{
    const qsizetype close = bytes.indexOf(closer, at);
    const qsizetype end = close < 0 ? bytes.size() : close + 1;
    const QByteArrayView part = bytes.sliced(at, end - at);
    hold(part);
    m_length += part.size();
    if (part.contains('<')) // No tag may hold one.
        refuse(out);
    return end;
}

void TagFilter::readDeclaration(char byte, QByteArray& out)
{
    m_held += byte;
    // Anything else after "<!" is a comment or a document type, which the reader refuses.
    if (!cdataStart.startsWith(m_held))
        return refuse(out);
    if (m_held.size() == cdataStart.size()) {
        out += m_held;
        m_held.resize(0);
        m_state = State::CData;
        m_closers = 0;
    }
}

qsizetype TagFilter::passUntilClosed(QByteArrayView bytes, qsizetype at, char closer, int closers,
                                     QByteArray& out)
{
    const qsizetype close = bytes.indexOf('>', at);
    const qsizetype end = close < 0 ? bytes.size() : close;
    const QByteArrayView before = bytes.sliced(at, end - at);
    m_closers = closersAtEnd(before, closer, m_closers);
    if (close < 0) {
        out += before;
        return end;
    }
    out += bytes.sliced(at, end + 1 - at);
    if (m_closers >= closers)
        m_state = State::Text;
    m_closers = 0;
    return end + 1;
}

void TagFilter::hold(QByteArrayView bytes)
{
    if (!m_isReplaced)
        m_held += bytes;
}

void TagFilter::readName(char byte)
{
    if (m_matched == m_nameLength && m_matched < declarationPrefix.size()
        && byte == declarationPrefix[m_matched])
        ++m_matched;
    ++m_nameLength;
}

void TagFilter::endName()
{
    if (m_nameLength == 0)
        return;
    const auto prefix = declarationPrefix.size();
    m_isDeclaration = (m_matched == prefix - 1 && m_nameLength == prefix - 1)
                      || (m_matched == prefix && m_nameLength > prefix);
    m_longestName = std::max(m_longestName, m_nameLength);
    m_nameLength = m_matched = 0;
}

void TagFilter::checkBounds()
{
    if (m_attributes > mostAttributes || m_inScope + m_declarations > mostDeclarations
        || std::max(m_longestName, m_nameLength) > longestName || m_length > longestTag) {
        m_isReplaced = true;
        m_held = {};
    }
}

void TagFilter::openElement(QByteArray& out)
{
    ++m_depth;
    if (!m_isReplaced) {
        out += m_held;
        if (m_declarations > 0) {
            m_scopes.emplace_back(m_depth, m_declarations);
            m_inScope += m_declarations;
        }
    } else if (isStandingIn()) {
        out += "<x";
        m_standInDepth = std::min(m_standInDepth, m_depth);
    } else {
        out += QByteArray("<x xmlns='") + passedOver + '\'';
        m_standInDepth = m_depth;
    }
    if (m_isReplaced)
        out += m_isEmpty ? "/>" : ">";
    m_held.resize(0);
    m_state = State::Text;
    if (m_isEmpty)
        closeElement();
}

void TagFilter::closeElement()
{
    if (m_depth == 0) // The reader refuses an end tag that closes nothing.
        return;
    if (!m_scopes.empty() && m_scopes.back().first == m_depth) {
        m_inScope -= m_scopes.back().second;
        m_scopes.pop_back();
    }
    --m_depth;
    if (m_depth <= 1)
        m_standInDepth = 0;
}

bool TagFilter::isStandingIn() const
{
    return m_standInDepth > 0;
}

void TagFilter::refuse(QByteArray& out)
{
    // The reader would refuse what has come, perhaps only after reading a whole document type. This it
    // refuses at once, even where it is all the document, and nothing after it is worth its while.
    out += "<<<<";
    m_held = {};
    m_state = State::Refused;
}
