#include "feedback/Feedback.h"

#include "core/Sandbox.h"

#include <QJsonArray>

namespace {

constexpr int memberSource = 2;

bool ownsTopic(Sandbox& sandbox, const Member& member, const QString& topicId)
{
    const auto topic = sandbox.table("complaints").find(topicId);
    return topic && topic->value("userId") == member.id.toInt();
}

/// Stores what the member wrote, together with the given fields.
Response keep(Table& table, const Request& request, const Member& member, QJsonObject record)
{
    if (request["content"].isEmpty())
        return Response::refused(Refusal::BadInput, "内容不能为空");
    record["userId"] = member.id.toInt();
    record["source"] = memberSource;
    record["content"] = request["content"];
    table.add(record);
    return Response::ok();
}

Response listTopics(Sandbox& sandbox, const Request& request, const Member& member)
{
    QList<QJsonObject> topics = sandbox.table("complaints").where("userId", member.id);
    for (QJsonObject& topic : topics)
        topic.insert("reply", sandbox.table("replies").first("topicId", topic.value("id")).has_value());
    return Response::page(topics, request["pageNum"]);
}

Response addTopic(Sandbox& sandbox, const Request& request, const Member& member)
{
    return keep(sandbox.table("complaints"), request, member, {});
}

Response listReplies(Sandbox& sandbox, const Request& request, const Member& member)
{
    if (!ownsTopic(sandbox, member, request["id"]))
        return Response::refused(Refusal::NotFound, "投诉不存在");
    QJsonArray oldestFirst;
    for (const QJsonObject& reply : sandbox.table("replies").where("topicId", request["id"]))
        oldestFirst.prepend(reply);
    return oldestFirst.isEmpty() ? Response::ok() : Response::ok(oldestFirst);
}

Response addReply(Sandbox& sandbox, const Request& request, const Member& member)
{
    if (!ownsTopic(sandbox, member, request["id"]))
        return Response::refused(Refusal::NotFound, "投诉不存在");
    return keep(sandbox.table("replies"), request, member, {{"topicId", request["id"].toInt()}});
}

} // namespace

void addFeedback(Sandbox& sandbox)
{
    sandbox.api("/1.0/feedback/list", std::bind_front(listTopics, std::ref(sandbox)));
    sandbox.api("/1.0/feedback/add", std::bind_front(addTopic, std::ref(sandbox)));
    sandbox.api("/1.0/feedback/detail", std::bind_front(listReplies, std::ref(sandbox)));
    sandbox.api("/1.0/feedback/reply", std::bind_front(addReply, std::ref(sandbox)));
}
