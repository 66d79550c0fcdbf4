#include "foundation/api/MUpToFile.h"

#include "foundation/api/MCommandRequest.h"
#include "foundation/api/RequestEnd.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/SharedValues.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>
#include <QUuid>

#include <memory>

namespace {

constexpr auto expiryPattern = "yyyy-MM-dd HH:mm:ss";
constexpr int tokenLifetime = 86400;
/// Shanghai has no summer time, so no time-zone database is needed.
constexpr int shanghaiOffset = 8 * 3600;

} // namespace

void MUpToFile::upToFile(const Progress& progress, const QByteArray& data, const BackInfo& backInfo,
                         const Callback<>& fail)
{
    if (const QString token = isNeedRequestToGetUptoken(); !token.isEmpty())
        return put(token, progress, data, backInfo);

    const auto hasToken = std::make_shared<bool>(false);
    const Callback<> ended(qApp, [hasToken, fail] {
        if (!*hasToken)
            fail();
    });
    const auto answered = [=, end = atRequestEnd(ended)](const QJsonObject& reply) {
        *hasToken = reply["data"].isString();
        if (!*hasToken)
            return StatusOverlay::showError(unknownErrorText);
        saveUpToken(reply["data"].toString());
        put(reply["data"].toString(), progress, data, backInfo);
    };
    MCommandRequest::getSystemUpToken({qApp, answered}, {qApp, clearUpToken});
}

void MUpToFile::put(const QString& token, const Progress& progress, const QByteArray& data,
                    const BackInfo& backInfo)
{
    const auto report = [progress, last = std::make_shared<int>(-1)](float fraction) {
        const int percent = int(fraction * 100);
        if (std::exchange(*last, percent) != percent)
            progress(percent);
    };
    ObjectStore::put(data, getFileName(), token, backInfo, {qApp, report});
}

QString MUpToFile::getFileName()
{
    const QDate day = Clock::now().toOffsetFromUtc(shanghaiOffset).date();
    return "i/" + day.toString("yyyy/M/d/") + QUuid::createUuid().toString(QUuid::Id128);
}

QString MUpToFile::isNeedRequestToGetUptoken()
{
    const auto expiry = QDateTime::fromString(UserDefaults::text(DefaultsKey::upTokenTime), expiryPattern);
    return expiry.isValid() && Clock::now() < expiry ? UserDefaults::text(DefaultsKey::upToken) : QString();
}

void MUpToFile::saveUpToken(const QString& token)
{
    UserDefaults::setValue(DefaultsKey::upToken, token);
    const QString expiry = Clock::now().addSecs(tokenLifetime).toString(expiryPattern);
    printLog("Date" + expiry);
    UserDefaults::setValue(DefaultsKey::upTokenTime, expiry);
}

void MUpToFile::clearUpToken()
{
    UserDefaults::remove(DefaultsKey::upToken);
    UserDefaults::remove(DefaultsKey::upTokenTime);
}
