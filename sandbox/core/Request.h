#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/// One HTTP request, read in full.
struct Request {
    bool isPost = false;
    QString path;
    /// The query's fields, and those of a form-encoded body.
    QMap<QString, QString> fields;
    QByteArray contentType;
    QByteArray body;
    QByteArray ifNoneMatch; ///< The tag of the copy that the client has, if any.

    /// The field of that name, or the empty text.
    QString operator[](const QString& name) const { return fields.value(name); }

    /// Whether "sign" is the digest of all the other fields, of which "nonce" is one.
    bool isSigned() const;

    static QMap<QString, QString> decodeForm(const QByteArray& form);
};
