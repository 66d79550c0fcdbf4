#include "platform/launch/SingleInstance.h"

#include "platform/core/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int longestSocketPath = 100;
constexpr int patienceMs = 10'000;
constexpr int retryMs = 50;

/// In a folder that only the owner can enter, so that nobody else can send or take a URL.
QString socketPath()
{
    QString path = Files::home() + "/Instance.socket";
    if (path.toUtf8().size() <= longestSocketPath)
        return path;
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/silkorbit-" + digest;
}

} // namespace

SingleInstance::SingleInstance()
    : m_lock(Files::home() + "/Instance.lock")
{
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::claim()
{
    // A lock that cannot be written, as on a full disk, does not keep the application from starting.
    return m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::handOver(const QString& url) const
{
    // The other process may still be starting.
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(retryMs)) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(patienceMs)) {
            socket.write(url.toUtf8() + '\n');
            return socket.waitForBytesWritten(patienceMs);
        }
    }
    return false;
}

void SingleInstance::listen()
{
    QLocalServer::removeServer(socketPath());
    m_server.listen(socketPath());
}

void SingleInstance::accept()
{
    QLocalSocket* socket = m_server.nextPendingConnection();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->canReadLine())
            emit startedAgain(QString::fromUtf8(socket->readLine()).trimmed());
    });
}
