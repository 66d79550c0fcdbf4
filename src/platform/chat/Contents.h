#pragma once

#include "platform/chat/MessageContent.h"

#include <QJsonObject>

/// The contents that every client knows: a JSON object of their own members and "extra".
class BuiltInContent : public MessageContent {
public:
    QByteArray encode() const final;
    void decodeWithData(const QByteArray& data) final;
    bool isComplete() const final { return m_complete; }

private:
    virtual QJsonObject members() const = 0;
    /// False when a member that the content cannot do without is missing or of another type.
    virtual bool readMembers(const QJsonObject& json) = 0;

    bool m_complete = true;
};

class TextContent : public BuiltInContent {
public:
    explicit TextContent(QString text = {});
    QString objectName() const override { return "text"; }

    QString text;

private:
    QJsonObject members() const override;
    bool readMembers(const QJsonObject& json) override;
};

class ImageContent : public BuiltInContent {
public:
    explicit ImageContent(QString key = {});
    QString objectName() const override { return "image"; }

    QString key; ///< Where the picture lies in the object store.

private:
    QJsonObject members() const override;
    bool readMembers(const QJsonObject& json) override;
};

class LocationContent : public BuiltInContent {
public:
    explicit LocationContent(QString name = {}, double latitude = 0, double longitude = 0);
    QString objectName() const override { return "location"; }

    QString name;
    double latitude;
    double longitude;

private:
    QJsonObject members() const override;
    bool readMembers(const QJsonObject& json) override;
};

class VoiceContent : public BuiltInContent {
public:
    explicit VoiceContent(QByteArray audio = {}, qint64 duration = 0);
    QString objectName() const override { return "voice"; }

    QByteArray audio; ///< The bytes of a sound file.
    qint64 duration;  ///< Seconds.

private:
    QJsonObject members() const override;
    bool readMembers(const QJsonObject& json) override;
};
