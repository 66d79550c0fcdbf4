#include "objects/Objects.h"

#include "core/Disk.h"
#include "core/Random.h"
#include "core/Sandbox.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

constexpr qsizetype longestKey = 80;

QString fileOf(const Sandbox& sandbox, const QString& key)
{
    return sandbox.path("objects/" + key.toUtf8().toPercentEncoding({}, "."));
}

/// The parts of a multipart/form-data body, by name.
QMap<QString, QByteArray> partsOf(const Request& request)
{
    static const QRegularExpression boundaryPattern(R"re(boundary="?([^";]+))re");
    static const QRegularExpression namePattern(R"re(\bname="([^"]*)")re");
    const QByteArray boundary = "\r\n--" + boundaryPattern.match(request.contentType).captured(1).toUtf8();
    const QByteArray body = "\r\n" + request.body;

    QMap<QString, QByteArray> parts;
    qsizetype start = body.indexOf(boundary);
    for (qsizetype end = 0; start >= 0 && (end = body.indexOf(boundary, start + 1)) >= 0; start = end) {
        const QByteArray part = body.sliced(start, end - start);
        if (const qsizetype gap = part.indexOf("\r\n\r\n"); gap >= 0)
            parts.insert(namePattern.match(part.first(gap)).captured(1), part.sliced(gap + 4));
    }
    return parts;
}

Response upload(Sandbox& sandbox, const Request& request)
{
    const QMap<QString, QByteArray> parts = partsOf(request);
    const QString key = parts["key"];
    if (!sandbox.table("uploadTokens").first("token", QString(parts["token"])))
        return Response::json({{"error", "bad token"}}, 401);
    if (key.isEmpty() || parts["key"].size() > longestKey || !parts.contains("file"))
        return Response::json({{"error", "key and file are required"}}, 400);
    Disk::write(fileOf(sandbox, key), parts["file"]);
    return Response::json({{"key", key}});
}

Response download(Sandbox& sandbox, const Request& request)
{
    const auto data = Disk::read(fileOf(sandbox, request.path.mid(1)));
    if (!data)
        return Response::error(404, "No such object");
    return {200, QMimeDatabase().mimeTypeForData(*data).name().toUtf8(), *data};
}

Response drawing(const Request& request)
{
    const QString file = ":/data/images/" + QFileInfo(request.path).completeBaseName() + ".svg";
    if (!QFileInfo::exists(file))
        return Response::error(404, "No such drawing");
    QSvgRenderer renderer(file);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Response::png(image);
}

} // namespace

void addObjects(Sandbox& sandbox)
{
    sandbox.api("/1.0/system/upToken", [&](const Request&, const Member& member) {
        return Response::ok(sandbox.table("uploadTokens")
                                .add({{"userId", member.id}, {"token", Random::token()}})
                                .value("token"));
    });
    sandbox.setSetting("uploadURL", sandbox.web().origin() + "/upload");
    sandbox.web().route("/upload", std::bind_front(upload, std::ref(sandbox)));
    sandbox.imageHost().route("/", std::bind_front(download, std::ref(sandbox)));
    sandbox.imageHost().route("/demo/", drawing);
}
