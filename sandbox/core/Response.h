#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>

/// The codes with which the API refuses a request. The application signs out on `BadToken`.
enum class Refusal {
    BadSignature = 1001,
    BadInput = 1003,
    BadPassword = 1004,
    NotFound = 1005,
    BadToken = 1013,
    CodeRequired = 1022,
    WeChatRequired = 1032,
};

/// One HTTP response.
struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers; ///< Beside the type and the length.

    /// The API's envelope for a success; without an argument it has no "data".
    static Response ok(const QJsonValue& data = QJsonValue::Undefined);
    static Response refused(Refusal code, const QString& text);
    /// The page of ten that `pageNum` names, as "data": {"list": [...]}; past the end there is no "data".
    static Response page(const QList<QJsonObject>& records, const QString& pageNum);

    static Response json(const QJsonObject& object, int status = 200);
    static Response png(const QImage& image);
    /// The file data/pages/<name>, with each {{key}} replaced by its value, escaped for HTML.
    static Response webPage(const QString& name, const QMap<QString, QString>& values = {});
    static Response error(int status, const QString& text);
};
