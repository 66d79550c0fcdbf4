#pragma once

#include <QLocalServer>

/// Keeps a data folder to one process. A later start hands its URL to that process and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Claimed, HandedOver, NoAnswer };

    SingleInstance();
    ~SingleInstance() override;

    /// Takes the data folder, or tells the process that has it of this start. The URL may be empty.
    Outcome claimOrHandOver(const QString& url) const;
    /// Begins to take what later starts hand over.
    void listen();

signals:
    void startedAgain(const QString& url);

private:
    void accept();

    int m_folder; ///< Its lock needs no space on the disk, and ends with the process however that ends.
    QLocalServer m_server;
};
