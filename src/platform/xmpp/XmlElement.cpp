#include "platform/xmpp/XmlElement.h"

#include <algorithm>

namespace {

bool isForbidden(char32_t character)
{
    const bool isBlank = character == '\t' || character == '\n' || character == '\r';
    return (character < ' ' && !isBlank) || character == 0xFFFE || character == 0xFFFF;
}

QByteArray escaped(const QString& text)
{
    // The conversion replaces lone surrogates.
    auto characters = text.toHtmlEscaped().toUcs4();
    std::ranges::replace_if(characters, isForbidden, QChar::ReplacementCharacter);
    QString clean;
    for (const char32_t character : characters)
        clean += QChar::fromUcs4(character);
    return clean.toUtf8();
}

} // namespace

const XmlElement& XmlElement::child(const QString& childName, const QString& xmlns) const
{
    static const XmlElement none;
    const auto found = std::ranges::find_if(children, [&](const XmlElement& child) {
        return child.name == childName && (xmlns.isEmpty() || child["xmlns"] == xmlns);
    });
    return found == children.end() ? none : *found;
}

QByteArray XmlElement::toXml() const
{
    QByteArray xml = '<' + name.toUtf8();
    for (const auto& [attribute, value] : attributes.asKeyValueRange())
        xml += ' ' + attribute.toUtf8() + "=\"" + escaped(value) + '"';
    xml += '>' + escaped(text);
    for (const XmlElement& child : children)
        xml += child.toXml();
    return xml + "</" + name.toUtf8() + '>';
}
