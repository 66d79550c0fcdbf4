#include "orders/Wallet.h"

#include "core/Sandbox.h"

#include <QRegularExpression>

namespace {

constexpr int completed = 2;
constexpr int fromApplication = 2;

qint64 fenOf(double yuan)
{
    return qRound64(yuan * 100);
}

qint64 balanceInFen(Sandbox& sandbox, const Member& member)
{
    qint64 sum = 0;
    for (const QJsonObject& movement : sandbox.table("transactions").where("userId", member.id))
        sum += movement["status"] == completed ? fenOf(movement["totalFee"].toDouble()) : 0;
    return sum;
}

QJsonObject described(const QJsonObject& movement)
{
    QJsonObject result = movement;
    result["timeStart"] = Wallet::createdText(movement);
    result["tranNum"] =
        Wallet::createdAt(movement).toString("yyyyMMddHHmmss") + QString::number(movement["id"].toInt());
    return result;
}

Response balance(Sandbox& sandbox, const Request&, const Member& member)
{
    const double yuan = double(balanceInFen(sandbox, member)) / 100;
    return Response::ok(QJsonObject{{"balance", QString::number(yuan, 'f', 2)}});
}

Response list(Sandbox& sandbox, const Request& request, const Member& member)
{
    QList<QJsonObject> movements = sandbox.table("transactions").where("userId", member.id);
    std::ranges::transform(movements, movements.begin(), described);
    return Response::page(movements, request["pageNum"]);
}

Response detail(Sandbox& sandbox, const Request& request, const Member& member)
{
    const auto movement = sandbox.table("transactions").find(request["id"]);
    if (!movement || movement->value("userId") != member.id)
        return Response::refused(Refusal::NotFound, "交易不存在");
    return Response::ok(described(*movement));
}

Response withdraw(Sandbox& sandbox, const Request& request, const Member& member)
{
    static const QRegularExpression amountPattern(R"(\A[0-9]{1,9}(\.[0-9]{1,2})?\z)");
    const double amount = request["amount"].toDouble();
    if (!amountPattern.match(request["amount"]).hasMatch() || amount <= 0)
        return Response::refused(Refusal::BadInput, "提现金额不正确");
    if (!member.record["weixinBind"].toBool())
        return Response::refused(Refusal::WeChatRequired, "请先绑定微信");
    if (fenOf(amount) > balanceInFen(sandbox, member))
        return Response::refused(Refusal::BadInput, "余额不足");
    Wallet::record(sandbox, member.id, Wallet::Withdrawal, -amount);
    return Response::ok();
}

} // namespace

void Wallet::record(Sandbox& sandbox, const QString& memberId, Kind kind, double amount, QJsonObject details)
{
    details["userId"] = memberId;
    details["type"] = kind;
    details["totalFee"] = amount;
    details["status"] = completed;
    details["source"] = fromApplication;
    sandbox.table("transactions").add(details);
}

QDateTime Wallet::createdAt(const QJsonObject& record)
{
    return QDateTime::fromMSecsSinceEpoch(record["created"].toInteger());
}

QString Wallet::createdText(const QJsonObject& record)
{
    return createdAt(record).toString("yyyy-MM-dd HH:mm:ss");
}

void addWallet(Sandbox& sandbox)
{
    sandbox.api("/1.0/wallet/balance", std::bind_front(balance, std::ref(sandbox)));
    sandbox.api("/1.0/wallet/seq", std::bind_front(list, std::ref(sandbox)));
    sandbox.api("/1.0/wallet/detail", std::bind_front(detail, std::ref(sandbox)));
    sandbox.api("/1.0/wallet/transfer", std::bind_front(withdraw, std::ref(sandbox)));
}
