#include "messaging/Mbulter.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/R5Json.h"
#include "foundation/util/SharedValues.h"
#include "messaging/MRCIM.h"
#include "messaging/StoredObject.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/HttpTask.h"
#include "platform/net/Reachability.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/xmpp/Jid.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

QString cachePath()
{
    return copyBundlePlistToDocuments("MbulterList", "plist");
}

bool isButlerCache(const QVariantMap& file)
{
    const auto holds = [&file](const char* key, QMetaType::Type item) {
        return PropertyList::holdsOnly(file.value(key, QVariantMap()), QMetaType::QVariantMap, item);
    };
    return holds("types", QMetaType::LongLong) && holds("nicknames", QMetaType::QString)
           && holds("avatars", QMetaType::QString);
}

template <typename Value>
QMap<QString, Value> fromStored(const QVariant& stored)
{
    QMap<QString, Value> values;
    for (const auto& [id, value] : stored.toMap().toStdMap())
        values.insert(id, value.template value<Value>());
    return values;
}

template <typename Value>
QVariantMap toStored(const QMap<QString, Value>& values)
{
    QVariantMap stored;
    for (const auto& [id, value] : values.asKeyValueRange())
        stored.insert(id, value);
    return stored;
}

bool hasKind(const Bulter& butler)
{
    return butler.is(TargetType::Normal) || butler.is(TargetType::Manager);
}

/// Without a butler the member can do nothing in the chat.
void signOut()
{
    UserModel::loginOut();
    MRCIM::shareManager().logout();
    SessionDelegate::shared().loginOutUnexpected("请重新登陆");
    StatusOverlay::showError("获取管家失败");
}

} // namespace

Mbulter::Mbulter()
{
    const QVariantMap cache = PropertyList::read(cachePath(), isButlerCache);
    m_types = fromStored<qint64>(cache["types"]);
    m_nicknames = fromStored<QString>(cache["nicknames"]);
    m_avatars = fromStored<QString>(cache["avatars"]);
    connect(&Reachability::shared(), &Reachability::statusChanged, this, [this] {
        const QString& token = UserModel::shareManager().token;
        if (Reachability::shared().isReachable() && !token.isEmpty() && m_refreshDueFor == token)
            getChatTargetId();
    });
}

Mbulter& Mbulter::shareMbulterManager()
{
    static Mbulter registry;
    return registry;
}

void Mbulter::setTargetTypeNow(TargetType kind)
{
    m_targetTypeNow = kind;
    const auto first = std::ranges::find(arrBulterNow, qint64(kind), &Bulter::type);
    if (first != arrBulterNow.end()) {
        m_now = *first;
        save();
    } else if (!serves(m_now.targetId)) {
        m_now = {}; // That was the butler of whoever was signed in before.
    }
}

void Mbulter::changeBulter(const Bulter& butler)
{
    // A change could name anything, and a butler whom no address reaches would fail every message.
    if (!Jid::isNode(butler.targetId) || serves(butler.targetId))
        return;
    if (!hasKind(butler))
        return enrol(butler);

    const auto replaced = std::ranges::find(arrBulterNow, butler.type, &Bulter::type);
    if (replaced == arrBulterNow.end())
        arrBulterNow << butler;
    else
        *replaced = butler;
    if (butler.is(m_targetTypeNow))
        m_now = butler;
    save();
}

bool Mbulter::serves(const QString& id) const
{
    return std::ranges::find(arrBulterNow, id, &Bulter::targetId) != arrBulterNow.end();
}

void Mbulter::enrol(Bulter butler)
{
    if (m_types.contains(butler.targetId))
        return;
    if (!hasKind(butler))
        butler.type = qint64(TargetType::Normal);
    remember(butler);
    save();
}

void Mbulter::remember(const Bulter& butler)
{
    m_types[butler.targetId] = butler.type;
    if (!butler.nickname.isEmpty())
        m_nicknames[butler.targetId] = butler.nickname;
    if (!butler.avatar.isEmpty())
        m_avatars[butler.targetId] = butler.avatar;
}

void Mbulter::save()
{
    // Also the butler of the other kind, who may write and be replaced before that chat is ever opened.
    for (const Bulter& butler : std::as_const(arrBulterNow)) {
        if (hasKind(butler) && !butler.targetId.isEmpty())
            remember(butler);
    }
    PropertyList::write(cachePath(), QVariantMap{{"types", toStored(m_types)},
                                                 {"nicknames", toStored(m_nicknames)},
                                                 {"avatars", toStored(m_avatars)}});
    NotificationCenter::post(NotificationChangeBulter);
}

void Mbulter::getChatTargetId()
{
    if (m_refresh)
        return;
    m_refreshDueFor.clear();
    // An answer that outlives its session must not end the next one.
    const QString token = UserModel::shareManager().token;
    const auto sameSession = [token] { return token == UserModel::shareManager().token; };
    const auto succeeded = [this, sameSession](const QJsonObject& reply) {
        if (sameSession())
            chatTargetIdRequestSucceeded(reply);
    };
    const auto failed = [this, sameSession, token](int code, const QString&) {
        if (!sameSession())
            return;
        if (TopModel::isTransportFailure(code))
            m_refreshDueFor = token;
        else
            signOut();
    };
    m_refresh = TopModel::post(apiPathUserChatObject, {}, {this, succeeded}, {this, failed});
}

void Mbulter::chatTargetIdRequestSucceeded(const QJsonObject& reply)
{
    QList<Bulter> butlers = R5Json::modelsFromArray<Bulter>(reply["data"]);
    butlers.removeIf([](const Bulter& butler) { return butler.targetId.isEmpty(); });
    if (butlers.isEmpty())
        return signOut();
    UserModel::shareManager().toUserIds = butlers;
    arrBulterNow = butlers;
    setTargetTypeNow(m_targetTypeNow);
}

QList<Bulter> Mbulter::getTargetList()
{
    const QString stored = UserDefaults::text(DefaultsKey::defaultTargetList);
    return R5Json::modelsFromArray<Bulter>(QJsonDocument::fromJson(stored.toUtf8()).array());
}

QString Mbulter::getNickNameById(const QString& id)
{
    return shareMbulterManager().m_nicknames.value(id);
}

QString Mbulter::getAvatarUrlById(const QString& id)
{
    const QString avatar = shareMbulterManager().m_avatars.value(id);
    return avatar.isEmpty() ? avatar : StoredObject::address(avatar);
}
