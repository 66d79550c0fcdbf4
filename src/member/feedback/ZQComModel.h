#pragma once

#include <QJsonValue>

#include <optional>

/// One reply in a complaint's thread, and what a complaint has in common with it.
struct ZQComModel {
    /// A value of the wrong type leaves its field blank.
    static ZQComModel fromJson(const QJsonValue& object);
    /// What the member has just sent. It has no `ID` until it is loaded from the server.
    static ZQComModel written(const QString& content);

    QString content;
    std::optional<double> created; ///< Milliseconds since 1970.
    qint64 ID = 0;
    QString name;
    qint64 nickname = 0;
    qint64 source = 0; ///< 0 is the butlers' side, anything else the member.
    qint64 userId = 0;
    qint64 workNo = 0;
};
