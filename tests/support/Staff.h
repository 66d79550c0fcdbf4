#pragma once

#include "support/SandboxProcess.h"

#include <QFile>

/// The other end of the chat: writes to a member as any of the sandbox's staff, or as a stranger, and reads
/// what the staff received. A send returns once the chat server has dealt with it.
///
///     Staff staff(sandbox);
///     staff.say("您好");                                  // from butler b1
///     staff.say("卡片", "m1", {{"type", 50}, {"id", 7}}); // from the manager, with more in its extra
///     staff.send(staff.chat("b1", "image", R"({"key":"demo/lake-view.png","extra":"{}"})"));
class Staff {
public:
    struct Received {
        QString id;
        QString from; ///< The member's id.
        QString to;   ///< The butler's id.
        QString body; ///< The push text.
        QString type; ///< The content's.
        QJsonObject content;
    };

    /// Silences the scripted answers.
    explicit Staff(const SandboxProcess& sandbox, QString memberId = DemoCards::complete.id);
    void setScripted(bool on) const;

    /// A text whose extra describes the sender, with `more` laid over it.
    void say(const QString& text, const QString& from = "b1", const QJsonObject& more = {});
    /// Any content, with an extra as for `say`.
    void sendContent(const QString& type, const QJsonObject& content, const QString& from = "b1",
                     const QJsonObject& more = {});
    void push(const QJsonObject& payload);

    /// Stanzas for `send`. `from` is an id of the staff or a whole address; the id is a new one unless given.
    QString text(const QString& text, const QString& from = "b1", const QJsonObject& more = {}) const;
    QString chat(const QString& from, const QString& type, const QString& json, const QString& id = {}) const;
    QString headline(const QString& from, const QString& json) const;
    /// The refusal of a message that the member sent, as the staff's server returns it to the member's phone.
    QString bounce(const Received& message) const;

    /// Any number of stanzas, one after the other.
    void send(const QString& stanzas);
    /// The same for senders "…@strangers.localhost".
    void sendAsStranger(const QString& stanzas);

    /// The chat messages that have reached any of the staff, oldest first.
    const QList<Received>& received();

private:
    QString described(QJsonObject content, const QString& from, const QJsonObject& more) const;
    void deliver(const QString& stanzas, bool asStranger);

    const SandboxProcess& m_sandbox;
    QString m_memberId;
    QFile m_log;
    QList<Received> m_received;
    QString m_lastAnswer;
};
