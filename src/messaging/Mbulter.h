#pragma once

#include "foundation/account/Bulter.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>

class HttpTask;

/// The registry of the member's butlers: who serves each kind of conversation now, and who ever did.
class Mbulter : public QObject {
public:
    static Mbulter& shareMbulterManager();

    /// The current butler of each kind. A write takes effect with the next `setTargetTypeNow`.
    QList<Bulter> arrBulterNow;

    /// The kind of the conversation that the member is in.
    TargetType targetTypeNow() const { return m_targetTypeNow; }
    /// Makes the first butler of that kind current. Without one, the member's present butler goes on serving.
    void setTargetTypeNow(TargetType kind);

    /// Empty while no butler is known.
    QString idNow() const { return m_now.targetId; }
    QString nicknameNow() const { return m_now.nickname; }
    QString avatarNow() const { return m_now.avatar; }

    /// Lets the sender of a message take over the conversation of its kind, unless it serves already or its
    /// id is no address at the messaging service.
    void changeBulter(const Bulter& butler);
    /// Gives somebody unknown a place in the history, without taking anything over. With no kind, that is the
    /// butler chat's.
    void enrol(Bulter butler);
    /// Asks the server for the member's butlers, unless that is under way, and signs the member out when the
    /// server refuses them or has none. A request that does not reach the server is made again when the
    /// network returns.
    void getChatTargetId();
    /// The default butlers, from their JSON text in the user defaults; none unless a deployment put it there.
    static QList<Bulter> getTargetList();

    /// The kind of every butler who has served on this device, by id.
    static const QMap<QString, qint64>& types() { return shareMbulterManager().m_types; }
    // Both are empty for an id that is not cached.
    static QString getNickNameById(const QString& id);
    static QString getAvatarUrlById(const QString& id);

private:
    Mbulter();

    bool serves(const QString& id) const;
    void remember(const Bulter& butler);
    void save();
    void chatTargetIdRequestSucceeded(const QJsonObject& reply);

    TargetType m_targetTypeNow = TargetType::Normal;
    Bulter m_now;
    QMap<QString, qint64> m_types;
    QMap<QString, QString> m_nicknames;
    QMap<QString, QString> m_avatars;
    QPointer<HttpTask> m_refresh;
    QString m_refreshDueFor; ///< The token of the session whose refresh did not reach the server.
};
