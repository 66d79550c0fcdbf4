#include "shell/MNotification.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "platform/chat/Contents.h"
#include "platform/core/NotificationCenter.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/ui/Application.h"
#include "shell/AppDelegate.h"
#include "shell/MainTabBarController.h"

#include <algorithm>

namespace {

void countUnread(const QString& sender)
{
    const auto isThatManager = [&sender](const Bulter& butler) {
        return butler.targetId == sender && butler.is(TargetType::Manager);
    };
    if (std::ranges::any_of(Mbulter::shareMbulterManager().arrBulterNow, isThatManager))
        UserModel::addOneMsgUnreadBulterManager();
    else
        UserModel::addOneMsgUnreadBulterNormal();
}

} // namespace

MNotification& MNotification::shareInstance()
{
    static MNotification watcher;
    return watcher;
}

void MNotification::initNotification()
{
    removeNotification();
    NotificationCenter::observe(NotificationNewMsg, this,
                                &MNotification::sendLocalNotificationWhenAppIsInBackground);
    NotificationCenter::observe(NSNotificationNewMsgImg, this,
                                &MNotification::sendLocalNotificationWhenAppIsInBackgroundWhenGetMsgImg);
}

void MNotification::removeNotification()
{
    NotificationCenter::removeObserver(this);
}

void MNotification::sendLocalNotificationWhenAppIsInBackground(const QVariant& announcement)
{
    const ViewController* page = HelpCommon::getPresentedViewController();
    printLog(QString("pageNow:") + (page ? page->metaObject()->className() : ""));

    const std::optional<ChatMessage> message = MRCIM::announcedMsg(announcement);
    const auto* content = message && !message->isHistory ? message->contentAs<TextContent>() : nullptr;
    if (!content)
        return;
    if (!MRCIM::isHiddenServeMsg(*message) || MRCIM::extraOf(*message)->value("show").toBool())
        readyToSendNow(content->text, message->senderUserId);
}

void MNotification::sendLocalNotificationWhenAppIsInBackgroundWhenGetMsgImg(const QVariant& announcement)
{
    const std::optional<ChatMessage> message = MRCIM::announcedMsg(announcement);
    if (message && !message->isHistory)
        readyToSendNow(pushTextImageMsg, message->senderUserId);
}

void MNotification::readyToSendNow(const QString& text, const QString& senderUserId)
{
    const AppDelegate* delegate = AppDelegate::shared();
    MainTabBarController* tabs = delegate ? delegate->mainTabBar() : nullptr;
    if (!tabs)
        return;
    if (tabs->selectQmr != MainTabBarController::ChatTab) {
        sendNotification(text, senderUserId);
        countUnread(senderUserId);
        // From the counters: adding one would count twice a message that a waiting refresh includes.
        tabs->setMsgUnread();
    } else if (senderUserId != Mbulter::shareMbulterManager().idNow() || !Application::shared().isActive()) {
        sendNotification(text, senderUserId);
    }
}

void MNotification::sendNotification(const QString& text, const QString& senderUserId)
{
    LocalNotifications& notifications = LocalNotifications::shared();
    if (!Application::shared().isActive())
        notifications.setIconBadgeNumber(notifications.iconBadgeNumber() + 1);
    notifications.schedule({text, {{"senderUserId", senderUserId}}});
}
