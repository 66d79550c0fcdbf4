#include "support/Staff.h"

#include "platform/xmpp/XmlElement.h"
#include "support/Ui.h"

#include <QJsonDocument>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

QString compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString message(const QString& type, const QString& id, const QString& from, const QString& memberId,
                std::vector<XmlElement> children)
{
    const QString sender = from.contains('@') ? from : from + "@staff.localhost";
    return XmlElement{"message",
                      {{"type", type}, {"id", id}, {"from", sender}, {"to", memberId + "@members.localhost"}},
                      std::move(children)}
        .toXml();
}

} // namespace

Staff::Staff(const SandboxProcess& sandbox, QString memberId)
    : m_sandbox(sandbox)
    , m_memberId(std::move(memberId))
    , m_log(sandbox.path("staff.log"))
{
    EXPECT_TRUE(m_log.open(QFile::ReadOnly));
    setScripted(false);
}

void Staff::setScripted(bool on) const
{
    m_sandbox.post("/staff/script", {{"on", on ? "1" : "0"}});
}

void Staff::say(const QString& text, const QString& from, const QJsonObject& more)
{
    send(this->text(text, from, more));
}

void Staff::sendContent(const QString& type, const QJsonObject& content, const QString& from,
                        const QJsonObject& more)
{
    send(chat(from, type, described(content, from, more)));
}

void Staff::push(const QJsonObject& payload)
{
    send(headline("push", compact(payload)));
}

QString Staff::text(const QString& text, const QString& from, const QJsonObject& more) const
{
    return chat(from, "text", described({{"text", text}}, from, more));
}

QString Staff::chat(const QString& from, const QString& type, const QString& json, const QString& id) const
{
    return message("chat", id.isEmpty() ? newId() : id, from, m_memberId,
                   {{.name = "body", .text = "您有一条消息"},
                    {"content", {{"xmlns", "urn:silkorbit:chat:1"}, {"type", type}}, {}, json}});
}

QString Staff::headline(const QString& from, const QString& json) const
{
    return message("headline", newId(), from, m_memberId,
                   {{"payload", {{"xmlns", "urn:silkorbit:push:1"}}, {}, json}});
}

QString Staff::bounce(const Received& message) const
{
    const XmlElement condition{"service-unavailable", {{"xmlns", "urn:ietf:params:xml:ns:xmpp-stanzas"}}};
    return XmlElement{"message",
                      {{"type", "error"},
                       {"id", message.id},
                       {"from", message.to + "@staff.localhost"},
                       {"to", message.from + "@members.localhost/phone"}},
                      {{"error", {{"type", "cancel"}}, {condition}}}}
        .toXml();
}

void Staff::send(const QString& stanzas)
{
    deliver(stanzas, false);
}

void Staff::sendAsStranger(const QString& stanzas)
{
    deliver(stanzas, true);
}

const QList<Staff::Received>& Staff::received()
{
    for (QByteArray line = m_log.readLine(); !line.isEmpty(); line = m_log.readLine()) {
        if (!line.endsWith('\n')) {
            m_log.seek(m_log.pos() - line.size());
            break;
        }
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        const auto text = [&](const char* key) { return entry[key].toString(); };
        if (entry["stanza"] == "iq")
            m_lastAnswer = text("id");
        else if (entry["stanza"] == "message")
            m_received.append({text("id"), text("from"), text("to"), text("body"), text("type"),
                               entry["content"].toObject()});
    }
    return m_received;
}

QString Staff::described(QJsonObject content, const QString& from, const QJsonObject& more) const
{
    const bool isManager = from.startsWith('m');
    QJsonObject extra{{"staffType", isManager ? 2 : 1},
                      {"nickname", (isManager ? "大管家" : "管家") + from},
                      {"avatar", isManager ? "demo/m1.png" : "demo/b1.png"}};
    for (const QString& key : more.keys())
        extra[key] = more[key];
    content["extra"] = compact(extra);
    return compact(content);
}

void Staff::deliver(const QString& stanzas, bool asStranger)
{
    const QString id = newId();
    const XmlElement ping{"iq",
                          {{"type", "get"},
                           {"id", id},
                           {"from", asStranger ? "strangers.localhost" : "staff.localhost"},
                           {"to", "members.localhost"}},
                          {{"ping", {{"xmlns", "urn:xmpp:ping"}}}}};
    m_sandbox.post("/staff/send", {{"xml", stanzas + ping.toXml()}, {"stranger", asStranger ? "1" : ""}});
    EXPECT_TRUE(Ui::waitUntil([&] {
        received();
        return m_lastAnswer == id;
    })) << "The chat server did not take the stanzas";
}
