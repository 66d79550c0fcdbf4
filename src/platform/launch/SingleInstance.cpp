#include "platform/launch/SingleInstance.h"

#include "platform/core/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

/// True once the other process has taken the URL.
bool handOver(const QString& url)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(patienceMs))
        return false;
    socket.write(url.toUtf8() + '\n');
    return socket.waitForBytesWritten(patienceMs) && socket.waitForReadyRead(patienceMs);
}

} // namespace

SingleInstance::SingleInstance()
    : m_folder(open(QFile::encodeName(Files::home()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    close(m_folder);
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QString& url) const
{
    // The other process may still be starting, or just be ending.
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(retryMs)) {
        if (flock(m_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return Outcome::Claimed;
        if (handOver(url))
            return Outcome::HandedOver;
    }
    return Outcome::NoAnswer;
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
        if (!socket->canReadLine())
            return;
        socket->write("\n");
        emit startedAgain(QString::fromUtf8(socket->readLine()).trimmed());
    });
}
