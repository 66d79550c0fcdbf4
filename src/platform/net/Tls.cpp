#include "platform/net/Tls.h"

#include "platform/core/Files.h"

QList<QSslCertificate> Tls::extraAuthorities(const QString& caFile)
{
    return QSslCertificate::fromData(Files::read(caFile).value_or(QByteArray()));
}

QSslConfiguration Tls::configuration(const QString& caFile)
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    if (!caFile.isEmpty())
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraAuthorities(caFile));
    return configuration;
}
