#pragma once

#include <QMap>
#include <QString>

#include <vector>

/// An element of an XMPP stream, as a plain value. Its namespace is the attribute "xmlns".
struct XmlElement {
    QString name;
    QMap<QString, QString> attributes;
    std::vector<XmlElement> children;
    QString text;

    explicit operator bool() const { return !name.isEmpty(); }
    QString operator[](const QString& attribute) const { return attributes.value(attribute); }

    /// The first child of that name, in the namespace if one is given; else an element that is false.
    const XmlElement& child(const QString& childName, const QString& xmlns = {}) const;

    /// Always well-formed: a character that XML forbids becomes U+FFFD.
    QByteArray toXml() const;
};
