#pragma once

#include <QCryptographicHash>
#include <QList>
#include <QString>

/// The client's side of a SCRAM exchange (RFC 5802, RFC 7677), without channel binding. It proves that the
/// client knows the password without giving it, and checks that the server knows it too.
class Scram {
public:
    /// The SASL name of each mechanism that the client speaks, the strongest first.
    static const QList<std::pair<QString, QCryptographicHash::Algorithm>>& mechanisms();

    Scram(QCryptographicHash::Algorithm algorithm, const QString& user, QString password,
          QByteArray nonce = randomNonce());

    QByteArray clientFirst() const;
    /// Answers the server's first message; empty where that message breaks the rules.
    QByteArray clientFinal(const QByteArray& serverFirst);
    /// Whether the server's final message holds the signature that only the password's owner can make.
    bool isServerProven(const QByteArray& serverFinal) const;

private:
    static QByteArray randomNonce();
    QByteArray hmac(const QByteArray& key, const QByteArray& message) const;

    QCryptographicHash::Algorithm m_algorithm;
    QByteArray m_firstBare;
    QString m_password;
    QByteArray m_nonce;
    QByteArray m_serverSignature; ///< Known once the client's final message is made.
};
