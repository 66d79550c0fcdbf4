#include "shell/AppDelegate.h"

#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "shell/MNotification.h"

void AppDelegate::adoptButlers(const QList<Bulter>& butlers)
{
    Mbulter& registry = Mbulter::shareMbulterManager();
    registry.arrBulterNow = butlers;
    registry.setTargetTypeNow(TargetType::Normal);
}

QString AppDelegate::currentButlerId() const
{
    return Mbulter::shareMbulterManager().idNow();
}

void AppDelegate::startMessaging()
{
    MRCIM::shareManager().becomeRCIMReceiver();
    MNotification::shareInstance().initNotification();
}

void AppDelegate::stopMessaging()
{
    MRCIM::shareManager().logout();
    MNotification::shareInstance().removeNotification();
    // Or the next return to the foreground would ask for the butlers of nobody.
    adoptButlers({});
}
