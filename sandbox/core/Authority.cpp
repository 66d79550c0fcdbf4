#include "core/Authority.h"

#include "core/Disk.h"
#include "core/Terminal.h"

#include <QDir>
#include <QProcess>
#include <QSslKey>

namespace {

void makeCertificate(const QStringList& details)
{
    const QStringList common{"req",
                             "-x509",
                             "-config",
                             "/dev/null",
                             "-nodes",
                             "-days",
                             "3650",
                             "-newkey",
                             "ec",
                             "-pkeyopt",
                             "ec_paramgen_curve:P-256"};
    QProcess openssl;
    openssl.start("openssl", common + details);
    if (!openssl.waitForFinished(-1))
        Terminal::fail("openssl: " + openssl.errorString());
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        Terminal::fail("openssl: " + openssl.readAllStandardError());
}

} // namespace

Authority::Authority(const QString& folder)
    : m_folder(folder)
{
    if (!QFile::exists(certificateFile()))
        issue();
}

QSslConfiguration Authority::serverConfiguration() const
{
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(Disk::read(certificateFile()).value_or("")));
    configuration.setPrivateKey(QSslKey(Disk::read(keyFile()).value_or(""), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

void Authority::issue() const
{
    const QString caKeyFile = m_folder + "/ca.key";
    QDir().mkpath(m_folder);
    makeCertificate({"-subj", "/CN=Silk Orbit sandbox authority", "-keyout", caKeyFile, "-out", caFile(),
                     "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                     "keyUsage=critical,keyCertSign"});
    makeCertificate({"-subj", "/CN=localhost", "-keyout", keyFile(), "-out", certificateFile(), "-CA",
                     caFile(), "-CAkey", caKeyFile, "-addext", "extendedKeyUsage=serverAuth", "-addext",
                     "subjectAltName=DNS:localhost,IP:127.0.0.1,DNS:members.localhost,DNS:staff.localhost"});
    // The application trusts this authority, so nothing else must ever be signed with it.
    QFile::remove(caKeyFile);
}
