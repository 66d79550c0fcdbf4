#include "chat/StaffDesk.h"

#include "chat/Concierge.h"
#include "chat/Prosody.h"
#include "core/Sandbox.h"
#include "core/Terminal.h"
#include "platform/xmpp/Jid.h"

#include <QJsonDocument>
#include <QTimer>

namespace {

constexpr int typingMs = 600;

QJsonObject contentOf(const XmlElement& stanza)
{
    return QJsonDocument::fromJson(stanza.child("content", chatNamespace).text.toUtf8()).object();
}

} // namespace

StaffDesk::StaffDesk(Sandbox& sandbox, Prosody& server)
    : QObject(&server)
    , m_sandbox(sandbox)
    , m_log(sandbox.path("staff.log"))
    , m_staff(join(Domain::staff, server))
    , m_strangers(join(Domain::strangers, server))
{
    if (!m_log.open(QFile::Append | QFile::Unbuffered))
        Terminal::fail("cannot write " + m_log.fileName());
    addRoutes();
    connect(m_staff, &Component::received, this, &StaffDesk::handle);
    connect(&sandbox, &Sandbox::ready, this,
            [] { Terminal::print("Words to try on the butler: " + Concierge::keywords()); });
}

Component* StaffDesk::join(const QString& domain, Prosody& server)
{
    auto* component = new Component(domain, server);
    connect(component, &Component::joined, this,
            [starting = m_sandbox.delayReady()]() mutable { starting.reset(); });
    connect(component, &Component::received, this, &StaffDesk::record);
    return component;
}

void StaffDesk::addRoutes()
{
    m_sandbox.openApi("/staff/script", [this](const Request& request) {
        m_scripted = request["on"] != "0";
        return Response::ok();
    });
    m_sandbox.openApi("/staff/send", [this](const Request& request) {
        (request["stranger"].isEmpty() ? m_staff : m_strangers)->send(request["xml"].toUtf8());
        return Response::ok();
    });
}

void StaffDesk::record(const XmlElement& stanza)
{
    const QJsonObject line{{"stanza", stanza.name},
                           {"id", stanza["id"]},
                           {"from", Jid::parse(stanza["from"]).node},
                           {"to", Jid::parse(stanza["to"]).node},
                           {"body", stanza.child("body").text},
                           {"type", stanza.child("content", chatNamespace)["type"]},
                           {"content", contentOf(stanza)}};
    m_log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void StaffDesk::handle(const XmlElement& stanza)
{
    if (stanza.name != "message" || stanza["type"] != "chat")
        return;
    const auto staff = m_sandbox.table("staff").find(Jid::parse(stanza["to"]).node);
    if (!staff) {
        bounce(stanza);
    } else if (m_scripted) {
        const Conversation conversation{*m_staff, *staff, Jid::parse(stanza["from"]).node};
        QTimer::singleShot(typingMs, this, [this, conversation, stanza] {
            Concierge::answer(m_sandbox, conversation, stanza.child("content", chatNamespace)["type"],
                              contentOf(stanza)["text"].toString());
        });
    }
}

void StaffDesk::bounce(const XmlElement& message)
{
    const XmlElement condition{"service-unavailable", {{"xmlns", "urn:ietf:params:xml:ns:xmpp-stanzas"}}};
    const XmlElement reply{
        "message",
        {{"type", "error"}, {"id", message["id"]}, {"from", message["to"]}, {"to", message["from"]}},
        {{"error", {{"type", "cancel"}}, {condition}}}};
    m_staff->send(reply.toXml());
}
