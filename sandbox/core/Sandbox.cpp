#include "core/Sandbox.h"

#include "core/Disk.h"

#include <QPointer>

Sandbox::Sandbox(const QString& folder)
    : m_folder(folder)
    , m_authority(path("tls"))
{
    m_web.sslSetup(m_authority.serverConfiguration());
    m_web.start("https");
    m_imageHost.start("http");
    setSetting("baseURL", m_web.origin());
    setSetting("imageHostURL", m_imageHost.origin() + '/');
    setSetting("caFile", m_authority.caFile());
}

Table& Sandbox::table(const QString& name)
{
    return m_tables.try_emplace(name, name, path("state")).first->second;
}

void Sandbox::api(const QString& path, MemberHandler handler)
{
    openApi(path, [this, handler = std::move(handler)](const Request& request) {
        const auto member = memberOf(request);
        return member ? handler(request, *member)
                      : Response::refused(Refusal::BadToken, "登录已失效，请重新登录");
    });
}

void Sandbox::openApi(const QString& path, Server::Handler handler)
{
    m_web.route(path, [handler = std::move(handler)](const Request& request) {
        return request.isSigned() ? handler(request) : Response::refused(Refusal::BadSignature, "签名错误");
    });
}

void Sandbox::page(const QString& path, Server::Handler handler)
{
    m_web.route(path, [handler = std::move(handler)](const Request& request) {
        return request.isPost && request.isSigned() ? handler(request) : Response::error(403, "签名错误");
    });
}

std::optional<Member> Sandbox::memberOf(const Request& request)
{
    const auto record = table("members").find(request["userId"]);
    if (!record || request["token"].isEmpty() || record->value("token") != request["token"])
        return std::nullopt;
    return Member{request["userId"], *record};
}

void Sandbox::setToken(const QString& memberId, const QString& token)
{
    table("members").update(memberId, {{"token", token}});
    emit tokenChanged(memberId, token);
}

std::shared_ptr<void> Sandbox::delayReady()
{
    ++m_delays;
    return {this, [sandbox = QPointer(this)](void*) {
                // Queued, so that a delay which is dropped while the sandbox shuts down announces nothing.
                if (sandbox && --sandbox->m_delays == 0)
                    QMetaObject::invokeMethod(sandbox, &Sandbox::becomeReady, Qt::QueuedConnection);
            }};
}

void Sandbox::becomeReady()
{
    emit ready();
    QString lines;
    for (const auto& [key, value] : m_settings.asKeyValueRange())
        lines += key + '=' + value + '\n';
    Disk::write(path("silkorbit.conf"), lines.toUtf8());
}
