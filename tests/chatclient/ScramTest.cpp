#include "platform/xmpp/Scram.h"

#include <gtest/gtest.h>

namespace {

TEST(Scram, ProvesThePasswordAndChecksTheServersProof)
{
    struct Case {
        QCryptographicHash::Algorithm algorithm;
        QByteArray clientNonce;
        QByteArray serverFirst;
        QByteArray clientFinal;
        QByteArray serverFinal;
    };
    // The examples of RFC 5802 and RFC 7677.
    for (const Case& given :
         {Case{QCryptographicHash::Sha1, "fyko+d2lbbFgONRv9qkxdawL",
               "r=fyko+d2lbbFgONRv9qkxdawL3rfcNHYJY1ZVvWVs7j,s=QSXCR+Q6sek8bf92,i=4096",
               "c=biws,r=fyko+d2lbbFgONRv9qkxdawL3rfcNHYJY1ZVvWVs7j,p=v0X8v3Bz2T0CJGbJQyF0X+HI4Ts=",
               "v=rmF9pqV8S7suAoZWja4dJRkFsKQ="},
          Case{QCryptographicHash::Sha256, "rOprNGfwEbeRWgbNEkqO",
               "r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096",
               "c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,p=dHzbZapWIk4jUhN+"
               "Ute9ytag9zjfMHgsqmmiz7AndVQ=",
               "v=6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4="}}) {
        Scram scram(given.algorithm, "user", "pencil", given.clientNonce);
        EXPECT_EQ(scram.clientFirst(), "n,,n=user,r=" + given.clientNonce);
        EXPECT_FALSE(scram.isServerProven(given.serverFinal)) << "Before the exchange";
        EXPECT_EQ(scram.clientFinal(given.serverFirst), given.clientFinal);
        EXPECT_TRUE(scram.isServerProven(given.serverFinal));
        EXPECT_FALSE(scram.isServerProven("v=" + QByteArray(20, 'x').toBase64()));
        EXPECT_FALSE(scram.isServerProven("e=invalid-proof"));
    }
}

TEST(Scram, AnswersNoServerThatBreaksTheRules)
{
    for (const QByteArray& serverFirst :
         {QByteArray("r=another3rfc,s=QSXCR+Q6sek8bf92,i=4096"),
          QByteArray("r=nonce,s=QSXCR+Q6sek8bf92,i=4096"), QByteArray("r=nonce3rfc,s=,i=4096"),
          QByteArray("r=nonce3rfc,s=QSXCR+Q6sek8bf92,i=0"),
          QByteArray("r=nonce3rfc,s=QSXCR+Q6sek8bf92,i=2000000000"),
          QByteArray("m=mandatory,r=nonce3rfc,s=QSXCR+Q6sek8bf92,i=4096"), QByteArray("garbage")}) {
        SCOPED_TRACE(serverFirst.toStdString());
        Scram scram(QCryptographicHash::Sha1, "us=er,", "pencil", "nonce");
        EXPECT_EQ(scram.clientFirst(), "n,,n=us=3Der=2C,r=nonce");
        EXPECT_EQ(scram.clientFinal(serverFirst), "");
    }
}

} // namespace
