#pragma once

#include <QProcess>
#include <QTcpSocket>

class Sandbox;

namespace Domain {

inline const QString members = "members.localhost";
inline const QString staff = "staff.localhost";
/// Someone who is neither, for showing that the application ignores them.
inline const QString strangers = "strangers.localhost";

} // namespace Domain

/// The XMPP server, as a child process that never outlives the sandbox. Its files are in the folder
/// "prosody".
class Prosody : public QObject {
public:
    explicit Prosody(Sandbox& sandbox);
    ~Prosody() override;

    quint16 clientPort() const { return m_clientPort.localPort(); }
    quint16 componentPort() const { return m_componentPort.localPort(); }
    QString componentSecret() const { return m_componentSecret; }

    /// With an empty token nobody can sign in, but the account still collects its messages.
    void setAccount(const QString& memberId, const QString& token) const;

private:
    void writeConfiguration(const Sandbox& sandbox) const;
    void start();

    QString m_folder;
    QString m_componentSecret;
    // Bound but not listening, so that the ports stay free for the server and for nobody else.
    QTcpSocket m_clientPort;
    QTcpSocket m_componentPort;
    QProcess m_process;
};
