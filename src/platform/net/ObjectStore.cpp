#include "platform/net/ObjectStore.h"

#include "platform/core/Settings.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace {

using ObjectStore::Result;

constexpr qint64 replyLimit = 1 << 20;
constexpr float lastFractionBeforeReply = 0.99F;

HttpRequest uploadRequest(const QByteArray& data, const QString& key, const QString& token)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const auto part = [&](const QByteArray& disposition, const QByteArray& content) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content
               + "\r\n";
    };
    const QByteArray file = "name=\"file\"; filename=\"file\"\r\nContent-Type: application/octet-stream";
    return {.url = QUrl(Settings::current().uploadURL),
            .method = "POST",
            .contentType = "multipart/form-data; boundary=" + boundary,
            .body = part("name=\"token\"", token.toUtf8()) + part("name=\"key\"", key.toUtf8())
                    + part(file, data) + "--" + boundary + "--\r\n",
            .sizeLimit = replyLimit};
}

Result resultOf(const HttpReply& reply)
{
    const QJsonObject response = reply.ok() ? QJsonDocument::fromJson(*reply.body).object() : QJsonObject();
    const QString key = response["key"].toString();
    if (key.isEmpty())
        return {.status = reply.status,
                .error = reply.error.isEmpty() ? "The reply names no key" : reply.error};
    return {.status = reply.status, .key = key, .response = response};
}

} // namespace

void ObjectStore::put(const QByteArray& data, const QString& key, const QString& token,
                      const Callback<const Result&>& done, const Callback<float>& progress)
{
    if (data.isEmpty() || token.isEmpty()) {
        Clock::post({qApp, [done] { done({.error = "An upload needs data and a token"}); }});
        return;
    }
    const auto finish = [done, progress](const HttpReply& reply) {
        const Result result = resultOf(reply);
        if (result.ok())
            progress(1);
        done(result);
    };
    const HttpTask* task = Http::send(uploadRequest(data, key, token), {qApp, finish});
    QObject::connect(task, &HttpTask::uploadProgress, task, [progress](qint64 sent, qint64 total) {
        progress(std::min(float(sent) / float(total), lastFractionBeforeReply));
    });
}
