#include "notices/Notices.h"

#include "core/Sandbox.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

QString compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// Adds what the demo data cannot know: this run's origin and the member's latest order.
QJsonObject completed(Sandbox& sandbox, const Member& member, QJsonObject payload)
{
    const QString target = payload.value("opId").toString();
    if (target.startsWith('/'))
        payload["opId"] = sandbox.web().origin() + target;
    if (const auto order = sandbox.table("orders").first("userId", member.id);
        order && target == "OrderDetail")
        payload["opParam"] = compact({{"orderId", order->value("id").toVariant().toLongLong()}});
    return payload;
}

Response listNotices(Sandbox& sandbox, const Request& request, const Member& member)
{
    QList<QJsonObject> notices = sandbox.table("notices").all();
    for (QJsonObject& notice : notices) {
        const auto created = QDateTime::fromMSecsSinceEpoch(notice.value("created").toInteger());
        notice.insert("created", created.toString("yyyy-MM-dd HH:mm"));
        notice.insert("params", compact(completed(sandbox, member, notice.take("payload").toObject())));
    }
    return Response::page(notices, request["pageNum"]);
}

} // namespace

void addNotices(Sandbox& sandbox)
{
    sandbox.api("/1.0/user/receive/msg", std::bind_front(listNotices, std::ref(sandbox)));
}
