#pragma once

#include <QJsonObject>
#include <QObject>

/// A push payload. Routing reads `opType`, `opId` and `opParam`; the rest belongs to the push service.
struct NotificationZQ {
    Q_GADGET
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool onlyWifi MEMBER onlyWifi)
    Q_PROPERTY(bool isVibrate MEMBER isVibrate)
    Q_PROPERTY(bool isVoice MEMBER isVoice)
    Q_PROPERTY(bool isClear MEMBER isClear)
    Q_PROPERTY(qint64 opType MEMBER opType)
    Q_PROPERTY(QString opId MEMBER opId)
    Q_PROPERTY(QString opTitle MEMBER opTitle)
    Q_PROPERTY(QString opParam MEMBER opParam)

public:
    static constexpr qint64 opensWebPage = 0;
    static constexpr qint64 opensNamedPage = 2;

    /// None when the payload is no object, or when a key that routing reads has the wrong type.
    static std::optional<NotificationZQ> read(const QJsonValue& payload);

    qint64 type = 0;
    QString title;
    QString icon;
    QString message;
    bool onlyWifi = false;
    bool isVibrate = false;
    bool isVoice = false;
    bool isClear = false;
    qint64 opType = opensWebPage;
    QString opId; ///< The web page's address or the page's name.
    QString opTitle;
    QString opParam; ///< The text of a JSON object.
};
