#pragma once

#include <QString>

#include <algorithm>

/// An XMPP address: node@domain/resource.
struct Jid {
    QString node;
    QString domain;

    /// Leaves out the resource.
    static Jid parse(const QString& address)
    {
        const QString bare = address.section('/', 0, 0);
        const qsizetype at = bare.indexOf('@');
        return {at < 0 ? QString() : bare.left(at), bare.mid(at + 1)};
    }

    /// Whether the text is a node that a server can take: no character that an address forbids there, no
    /// space and no control character, and at most 1023 bytes.
    static bool isNode(const QString& text)
    {
        constexpr qsizetype longest = 1023;
        const auto isForbidden = [](QChar character) {
            return QStringView(u"\"&'/:<>@").contains(character) || character.isSpace()
                   || character.category() == QChar::Other_Control
                   || character.category() == QChar::Other_Format
                   || character.category() == QChar::Other_NotAssigned;
        };
        return !text.isEmpty() && text.isValidUtf16() && text.toUtf8().size() <= longest
               && std::ranges::none_of(text, isForbidden);
    }

    bool isOf(const QString& otherDomain) const
    {
        return domain.compare(otherDomain, Qt::CaseInsensitive) == 0;
    }
    QString toString() const { return node.isEmpty() ? domain : node + '@' + domain; }
    /// Servers fold the case of nodes and domains alike.
    bool operator==(const Jid& other) const
    {
        return node.compare(other.node, Qt::CaseInsensitive) == 0 && isOf(other.domain);
    }
};
