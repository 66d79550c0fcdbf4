#include "core/Response.h"

#include "core/Disk.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>

namespace {

constexpr qsizetype pageSize = 10;

} // namespace

Response Response::ok(const QJsonValue& data)
{
    QJsonObject envelope{{"success", true}, {"code", "0"}, {"msg", "成功"}};
    envelope.insert("data", data);
    return json(envelope);
}

Response Response::refused(Refusal code, const QString& text)
{
    return json({{"success", false}, {"code", QString::number(int(code))}, {"msg", text}});
}

Response Response::page(const QList<QJsonObject>& records, const QString& pageNum)
{
    const qsizetype number = pageNum.toInt();
    if (number < 1)
        return refused(Refusal::BadInput, "页码不正确");
    QJsonArray list;
    for (const QJsonObject& record : records.mid((number - 1) * pageSize, pageSize))
        list += record;
    return list.isEmpty() ? ok() : ok(QJsonObject{{"list", list}});
}

Response Response::json(const QJsonObject& object, int status)
{
    return {status, "application/json; charset=utf-8", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::png(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {200, "image/png", buffer.data()};
}

Response Response::webPage(const QString& name, const QMap<QString, QString>& values)
{
    auto text = Disk::read(":/data/pages/" + name);
    if (!text)
        return error(404, "No such page");
    for (const auto& [key, value] : values.asKeyValueRange())
        text->replace("{{" + key.toUtf8() + "}}", value.toHtmlEscaped().toUtf8());
    const QString type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
    return {200, type.toUtf8() + "; charset=utf-8", *text};
}

Response Response::error(int status, const QString& text)
{
    return {status, "text/plain; charset=utf-8", text.toUtf8()};
}
