#include "platform/plugins/web/CertificateCheck.h"

#include <QFile>

#include <openssl/x509v3.h>

#include <memory>

// Qt's own check reads the process-wide list of authorities, and cannot be given another.

namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<STACK_OF(X509)> decode(const QList<QSslCertificate>& chain)
{
    Owned<STACK_OF(X509)> stack(sk_X509_new_null(), [](auto* list) { sk_X509_pop_free(list, X509_free); });
    for (const auto& certificate : chain) {
        const QByteArray der = certificate.toDer();
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        auto* decoded = d2i_X509(nullptr, &bytes, der.size());
        if (!decoded)
            break;
        sk_X509_push(stack.get(), decoded);
    }
    return stack;
}

bool expectHost(X509_VERIFY_PARAM* rules, const QByteArray& host)
{
    return X509_VERIFY_PARAM_set1_ip_asc(rules, host.constData()) == 1
           || X509_VERIFY_PARAM_set1_host(rules, host.constData(), host.size()) == 1;
}

} // namespace

bool CertificateCheck::verifies(const QList<QSslCertificate>& chain, const QString& host,
                                const QString& caFile)
{
    const auto certificates = decode(chain);
    if (caFile.isEmpty() || host.isEmpty() || sk_X509_num(certificates.get()) <= 0)
        return false;
    const Owned<X509_STORE> authorities(X509_STORE_new(), X509_STORE_free);
    const Owned<X509_STORE_CTX> check(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    auto* leaf = sk_X509_value(certificates.get(), 0);
    return X509_STORE_load_file(authorities.get(), QFile::encodeName(caFile).constData()) == 1
           && X509_STORE_CTX_init(check.get(), authorities.get(), leaf, certificates.get()) == 1
           && X509_STORE_CTX_set_purpose(check.get(), X509_PURPOSE_SSL_SERVER) == 1
           && expectHost(X509_STORE_CTX_get0_param(check.get()), host.toLatin1())
           && X509_verify_cert(check.get()) == 1;
}
