#include "foundation/account/UserModel.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/api/ZQConfig.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"

#include <list>

namespace {

/// The current record is the last. The earlier ones stay, so that no reference to a record ever dangles.
std::list<UserModel>& records()
{
    static std::list<UserModel> all(1);
    return all;
}

} // namespace

UserModel& UserModel::shareManager()
{
    return records().back();
}

void UserModel::makeCurrent(const UserModel& member)
{
    records().push_back(member);
}

void UserModel::setAvatar(const QString& avatar)
{
    m_avatar = avatar;
    if (!m_avatar.isEmpty())
        NotificationCenter::post(NotificationChangeAvator);
}

qint64 UserModel::msgUnreadBulterManager()
{
    return UserDefaults::integer(DefaultsKey::unreadManager);
}

qint64 UserModel::msgUnreadBulterNormal()
{
    return UserDefaults::integer(DefaultsKey::unreadNormal);
}

void UserModel::addOneMsgUnreadBulterManager()
{
    UserDefaults::setValue(DefaultsKey::unreadManager, msgUnreadBulterManager() + 1);
}

void UserModel::addOneMsgUnreadBulterNormal()
{
    UserDefaults::setValue(DefaultsKey::unreadNormal, msgUnreadBulterNormal() + 1);
}

QString UserModel::targetId()
{
    return SessionDelegate::shared().currentButlerId();
}

void UserModel::resetData()
{
    UserModel blank;
    blank.membership = membership;
    blank.weixinBind = weixinBind;
    blank.oldPs = oldPs;
    *this = blank;
}
