#include "platform/net/Reachability.h"

#include "platform/core/Settings.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QUrl>

#include <algorithm>

namespace {

using Status = Reachability::Status;

constexpr auto pollInterval = 3s;

bool apiHostIsLocal()
{
    const QString host = QUrl(Settings::current().baseURL).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool leadsOutside(const QNetworkInterface& interface)
{
    return interface.flags().testFlag(QNetworkInterface::IsRunning)
           && std::ranges::any_of(interface.addressEntries(),
                                  [](const auto& entry) { return entry.ip().isGlobal(); });
}

Status deviceStatus()
{
    if (apiHostIsLocal())
        return Status::WiFi;
    static const bool hasBackend = QNetworkInformation::loadDefaultBackend();
    const auto* system = hasBackend ? QNetworkInformation::instance() : nullptr;
    if (!system || system->reachability() == QNetworkInformation::Reachability::Unknown) {
        const bool connected = std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
        return connected ? Status::WiFi : Status::NotReachable;
    }
    if (system->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Status::NotReachable;
    const bool cellular = system->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
    return cellular ? Status::Cellular : Status::WiFi;
}

} // namespace

Reachability& Reachability::shared()
{
    static Reachability monitor;
    return monitor;
}

void Reachability::startMonitoring()
{
    m_poll.startRepeating(pollInterval, {this, &Reachability::refresh});
    refresh();
}

void Reachability::stopMonitoring()
{
    m_poll.stop();
}

void Reachability::simulate(Status status)
{
    m_simulated = status;
    if (m_poll.isActive())
        refresh();
}

void Reachability::refresh()
{
    const Status status = m_simulated ? *m_simulated : deviceStatus();
    if (std::exchange(m_status, status) != status)
        emit statusChanged(status);
}
