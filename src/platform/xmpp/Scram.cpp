#include "platform/xmpp/Scram.h"

#include <QHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr int nonceWords = 6;
// Some ten thousand are usual; far more would be a server that spends the phone's battery.
constexpr int mostIterations = 1'000'000;

/// The message's attributes by their letter; empty where one is malformed.
QHash<char, QByteArray> attributesOf(const QByteArray& message)
{
    QHash<char, QByteArray> attributes;
    for (const QByteArray& part : message.split(',')) {
        if (part.size() < 2 || part[1] != '=')
            return {};
        attributes.insert(part[0], part.mid(2));
    }
    return attributes;
}

QByteArray saslName(const QString& user)
{
    return user.toUtf8().replace('=', "=3D").replace(',', "=2C");
}

} // namespace

const QList<std::pair<QString, QCryptographicHash::Algorithm>>& Scram::mechanisms()
{
    static const QList<std::pair<QString, QCryptographicHash::Algorithm>> all{
        {"SCRAM-SHA-256", QCryptographicHash::Sha256}, {"SCRAM-SHA-1", QCryptographicHash::Sha1}};
    return all;
}

Scram::Scram(QCryptographicHash::Algorithm algorithm, const QString& user, QString password, QByteArray nonce)
    : m_algorithm(algorithm)
    , m_firstBare("n=" + saslName(user) + ",r=" + nonce)
    , m_password(std::move(password))
    , m_nonce(std::move(nonce))
{
}

QByteArray Scram::clientFirst() const
{
    return "n,," + m_firstBare;
}

QByteArray Scram::clientFinal(const QByteArray& serverFirst)
{
    const auto attributes = attributesOf(serverFirst);
    const QByteArray nonce = attributes.value('r');
    const QByteArray salt = QByteArray::fromBase64(attributes.value('s'));
    bool isNumber = false;
    const int iterations = attributes.value('i').toInt(&isNumber);
    const bool isSound = !attributes.contains('m') && nonce.startsWith(m_nonce)
                         && nonce.size() > m_nonce.size() && !salt.isEmpty() && isNumber && iterations > 0
                         && iterations <= mostIterations;
    if (!isSound)
        return {};

    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(
        m_algorithm, m_password.toUtf8(), salt, iterations, QCryptographicHash::hashLength(m_algorithm));
    const QByteArray withoutProof = "c=biws,r=" + nonce;
    const QByteArray authMessage = m_firstBare + ',' + serverFirst + ',' + withoutProof;
    const QByteArray clientKey = hmac(salted, "Client Key");
    QByteArray proof = hmac(QCryptographicHash::hash(clientKey, m_algorithm), authMessage);
    for (qsizetype index = 0; index < proof.size(); ++index)
        proof[index] = char(proof[index] ^ clientKey[index]);
    m_serverSignature = hmac(hmac(salted, "Server Key"), authMessage);
    return withoutProof + ",p=" + proof.toBase64();
}

bool Scram::isServerProven(const QByteArray& serverFinal) const
{
    const QByteArray signature = QByteArray::fromBase64(attributesOf(serverFinal).value('v'));
    return !m_serverSignature.isEmpty() && signature == m_serverSignature;
}

QByteArray Scram::randomNonce()
{
    std::array<quint32, nonceWords> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toBase64();
}

QByteArray Scram::hmac(const QByteArray& key, const QByteArray& message) const
{
    return QMessageAuthenticationCode::hash(message, key, m_algorithm);
}
