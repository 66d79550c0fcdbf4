#pragma once

#include <QSslConfiguration>
#include <QString>

/// The sandbox's own certificate authority, and the one certificate that it ever issues. That is valid for
/// localhost, 127.0.0.1, members.localhost and staff.localhost.
class Authority {
public:
    /// Makes the files at the first start.
    explicit Authority(const QString& folder);

    QString caFile() const { return m_folder + "/ca.pem"; }
    QString certificateFile() const { return m_folder + "/server.pem"; }
    QString keyFile() const { return m_folder + "/server.key"; }

    QSslConfiguration serverConfiguration() const;

private:
    void issue() const;

    QString m_folder;
};
