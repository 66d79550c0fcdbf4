#pragma once

#include <QString>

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

    /// Whether the text can stand before the "@" without changing what the rest of the address means.
    static bool isNode(const QString& text)
    {
        return !text.isEmpty() && !text.contains('@') && !text.contains('/') && !text.contains(QChar::Null);
    }

    bool isOf(const QString& otherDomain) const
    {
        return domain.compare(otherDomain, Qt::CaseInsensitive) == 0;
    }
    QString toString() const { return node.isEmpty() ? domain : node + '@' + domain; }
    bool operator==(const Jid& other) const { return node == other.node && isOf(other.domain); }
};
