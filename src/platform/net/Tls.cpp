#include "platform/net/Tls.h"

#include "platform/core/Files.h"

#include <QMutex>

#include <optional>

QList<QSslCertificate> Tls::extraAuthorities(const QString& caFile)
{
    return QSslCertificate::fromData(Files::read(caFile).value_or(QByteArray()));
}

QSslConfiguration Tls::configuration(const QString& caFile)
{
    static QMutex mutex;
    // Never destroyed: the certificates would outlive the TLS library at exit.
    static auto* const read = new std::optional<std::pair<QString, QSslConfiguration>>;
    const QMutexLocker lock(&mutex);
    if (!*read || (*read)->first != caFile) {
        auto configuration = QSslConfiguration::defaultConfiguration();
        if (!caFile.isEmpty())
            configuration.setCaCertificates(QSslConfiguration::systemCaCertificates()
                                            + extraAuthorities(caFile));
        read->emplace(caFile, configuration);
    }
    return (*read)->second;
}
