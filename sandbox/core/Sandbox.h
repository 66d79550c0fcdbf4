#pragma once

#include "core/Authority.h"
#include "core/Server.h"
#include "core/Table.h"

#include <QObject>

#include <map>
#include <memory>

/// The member who made a request, as the table "members" holds them.
struct Member {
    QString id;
    QJsonObject record;
};

/// What the features share: the two servers, the stored state and the application's settings.
/// A feature is a function that adds its routes and settings here; Features.cpp lists them.
class Sandbox : public QObject {
    Q_OBJECT

public:
    using MemberHandler = std::function<Response(const Request&, const Member&)>;

    explicit Sandbox(const QString& folder);

    /// A path inside the sandbox's folder.
    QString path(const QString& name) const { return m_folder + '/' + name; }
    const Authority& authority() const { return m_authority; }
    /// The server behind `baseURL`, over TLS.
    Server& web() { return m_web; }
    /// The server behind `imageHostURL`, in plain HTTP.
    Server& imageHost() { return m_imageHost; }
    /// Kept in state/<name>.json. The reference stays valid.
    Table& table(const QString& name);

    /// An API path, such as "/1.0/user/info", that takes a signed request from a signed-in member.
    void api(const QString& path, MemberHandler handler);
    /// An API path that takes a signed request from anyone.
    void openApi(const QString& path, Server::Handler handler);
    /// A web page that is loaded by a signed POST; `memberOf` tells who loads it.
    void page(const QString& path, Server::Handler handler);

    /// The member whose "userId" and "token" the request carries.
    std::optional<Member> memberOf(const Request& request);
    /// Begins the member's session, or ends it with an empty token.
    void setToken(const QString& memberId, const QString& token);

    /// A line of silkorbit.conf.
    void setSetting(const QString& key, const QString& value) { m_settings.insert(key, value); }
    /// The sandbox is ready, and writes silkorbit.conf, when the last of these has been dropped.
    [[nodiscard]] std::shared_ptr<void> delayReady();

signals:
    /// Sent before the reply that carries the token.
    void tokenChanged(const QString& memberId, const QString& token);
    /// Sent just before silkorbit.conf is written.
    void ready();

private:
    void becomeReady();

    QString m_folder;
    Authority m_authority;
    std::map<QString, Table> m_tables;
    QMap<QString, QString> m_settings;
    int m_delays = 0;
    Server m_web;
    Server m_imageHost;
};
