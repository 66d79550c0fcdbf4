#pragma once

#include <QLocalServer>
#include <QLockFile>

/// Keeps a data folder to one process. A later start hands its URL to that process and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    SingleInstance();

    /// False when another process uses the data folder.
    bool claim();
    /// Tells that process, waiting a few seconds for it; the URL may be empty.
    bool handOver(const QString& url) const;
    /// Begins to take what later starts hand over.
    void listen();

signals:
    void startedAgain(const QString& url);

private:
    void accept();

    QLockFile m_lock;
    QLocalServer m_server;
};
