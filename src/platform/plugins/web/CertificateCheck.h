#pragma once

#include <QSslCertificate>

namespace CertificateCheck {

/// Whether the chain, leaf first, is a valid server certificate for the host under an authority in `caFile`.
bool verifies(const QList<QSslCertificate>& chain, const QString& host, const QString& caFile);

} // namespace CertificateCheck
