#pragma once

#include "chat/Component.h"

#include <QJsonObject>

inline constexpr auto chatNamespace = "urn:silkorbit:chat:1";

/// One of the staff writing to one member.
struct Conversation {
    Component& line;
    QJsonObject staff; ///< A record of the table "staff".
    QString memberId;

    /// `extra` is laid over the sender's own description.
    void say(const QString& text, const QJsonObject& extra = {}) const;
    void send(const QString& type, QJsonObject content, const QString& pushText,
              const QJsonObject& extra = {}) const;
    /// From the push address.
    void push(const QJsonObject& payload) const;

    /// How a message's extra names one of the staff.
    static QJsonObject describe(const QJsonObject& staff);
};
