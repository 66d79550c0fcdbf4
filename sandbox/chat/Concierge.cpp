#include "chat/Concierge.h"

#include "core/Sandbox.h"
#include "devices/Tune.h"
#include "map/City.h"
#include "map/StreetGrid.h"
#include "orders/Orders.h"

#include <QJsonArray>

#include <algorithm>
#include <array>

namespace {

constexpr int butlerKind = 1;
constexpr int managerKind = 2;
constexpr int butlerChangeType = 2;
constexpr int orderCardType = 50;

QJsonArray butlerIdsOf(Sandbox& sandbox, const Conversation& chat)
{
    return sandbox.table("members").find(chat.memberId).value_or(QJsonObject()).value("butlers").toArray();
}

void sendPicture(Sandbox&, const Conversation& chat)
{
    chat.say("为您留意了一间湖景套房，这是窗外的夜色，请您过目。");
    chat.send("image", {{"key", "demo/lake-view.png"}}, "您有一条图片消息");
}

void sendVoice(Sandbox&, const Conversation& chat)
{
    const QString audio = Tune::wav().toBase64();
    chat.send("voice", {{"audio", audio}, {"duration", Tune::seconds}}, "您有一条语音消息");
}

void sendLocation(Sandbox&, const Conversation& chat)
{
    const City::Place& place = City::shared().places().first();
    const auto position = StreetGrid::degreesOf(StreetGrid::metresOf(place.grid));
    chat.say(place.name + "的位置发给您，到了报卡号即可。");
    chat.send("location",
              {{"name", place.name}, {"latitude", position.latitude}, {"longitude", position.longitude}},
              "您有一条地址消息");
}

void sendOrderCard(Sandbox& sandbox, const Conversation& chat)
{
    QJsonObject card = Orders::offer(sandbox, chat.memberId);
    card["type"] = orderCardType;
    card["show"] = true;
    chat.say("已为您安排妥当，请核对订单后付款。");
    chat.say(card["name"].toString() + "订单支付消息", card);
}

void changeButler(Sandbox& sandbox, const Conversation& chat)
{
    QJsonArray ids = butlerIdsOf(sandbox, chat);
    const QList<QJsonObject> butlers = sandbox.table("staff").where("type", butlerKind);
    const auto next =
        std::ranges::find_if(butlers, [&](const QJsonObject& one) { return !ids.contains(one["id"]); });
    if (next == butlers.end())
        return;
    const QString name = next->value("nickname").toString();
    ids[0] = next->value("id"); // The butler stands before the manager.
    sandbox.table("members").update(chat.memberId, {{"butlers", ids}});

    QJsonObject change = Conversation::describe(*next);
    change["type"] = butlerChangeType;
    chat.say(QString("好的，接下来由%1为您服务。").arg(name));
    chat.say("您的管家已更换", change);
    Conversation{chat.line, *next, chat.memberId}.say(QString("您好，我是%1，很高兴为您服务。").arg(name));
}

void callManager(Sandbox& sandbox, const Conversation& chat)
{
    const QJsonObject manager = *sandbox.table("staff").first("type", managerKind);
    if (manager != chat.staff)
        chat.say("好的，我这就请大管家与您联系。");
    Conversation{chat.line, manager, chat.memberId}.say(
        QString("您好，我是%1。有任何不周之处，请直接告诉我。").arg(manager["nickname"].toString()));
}

void sendPush(Sandbox&, const Conversation& chat)
{
    chat.say("这就为您打开钱包。");
    chat.push({{"opType", 2}, {"opId", "Wallet"}, {"opParam", "{}"}});
}

struct Trick {
    const char* keyword;
    void (*perform)(Sandbox&, const Conversation&);
};

constexpr std::array tricks{
    Trick{"图片", sendPicture},   Trick{"语音", sendVoice},      Trick{"位置", sendLocation},
    Trick{"订单", sendOrderCard}, Trick{"换管家", changeButler}, Trick{"大管家", callManager},
    Trick{"推送", sendPush},
};

QString smallTalk(const QJsonObject& staff, const QString& type, const QString& text)
{
    if (type == "image")
        return "图片收到了，我这就照着为您去找。";
    if (type == "location")
        return "位置收到了，需要为您安排专车吗？";
    if (type != "text")
        return "语音收到了，我马上为您办理。";
    if (text.contains("谢"))
        return "不客气，能为您效劳是我的荣幸。";
    if (text.contains("你好") || text.contains("您好") || text.contains("在吗"))
        return QString("您好，我是%1。您可以对我说：%2。")
            .arg(staff["nickname"].toString(), Concierge::keywords());
    if (staff["type"] == managerKind)
        return "明白了，这件事由我亲自跟进，请您放心。";
    return "好的，我已记下，这就为您安排。办妥后对我说“订单”即可查看。";
}

} // namespace

void Concierge::answer(Sandbox& sandbox, const Conversation& conversation, const QString& type,
                       const QString& text)
{
    const auto trick =
        std::ranges::find_if(tricks, [&](const Trick& one) { return text.contains(one.keyword); });
    if (trick != tricks.end())
        trick->perform(sandbox, conversation);
    else
        conversation.say(smallTalk(conversation.staff, type, text));
}

QString Concierge::keywords()
{
    QStringList words;
    for (const Trick& trick : tricks)
        words += trick.keyword;
    return words.join("、");
}
