#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>

/// Whom the application trusts: the system's authorities and the one in `caFile`.
namespace Tls {

QList<QSslCertificate> extraAuthorities(const QString& caFile);
/// Reads every authority from disk, which takes too long for the main thread, the first time for each
/// `caFile`: the HTTP client and each chat connection share what was read. Safe on any thread.
QSslConfiguration configuration(const QString& caFile);

} // namespace Tls
