#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>

/// Whom the application trusts: the system's authorities and the one in `caFile`.
namespace Tls {

QList<QSslCertificate> extraAuthorities(const QString& caFile);
/// Reads every authority from disk, which takes too long for the main thread.
QSslConfiguration configuration(const QString& caFile);

} // namespace Tls
