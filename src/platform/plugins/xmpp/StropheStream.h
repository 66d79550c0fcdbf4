#pragma once

#include "platform/xmpp/XmppStream.h"

#include <QMutex>

#include <atomic>

class StropheStream final : public XmppStream {
public:
    StropheStream(XmppAccount account, Listener listener);
    ~StropheStream() override;

    void send(const QByteArray& xml) override;
    void close() override;

private:
    class Worker;

    void run() override;
    void wake() const;

    const XmppAccount m_account;
    const Listener m_listener;
    const int m_wakeUp; ///< An event descriptor that interrupts the worker's wait.
    std::atomic_bool m_closed = false;
    QMutex m_mutex;
    QByteArray m_outgoing; ///< Guarded by the mutex.
    int m_socket = -1;     ///< A duplicate of libstrophe's own; written by the worker, under the mutex.
};
