#include "platform/core/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

using Values = QHash<QString, QString>;

bool isAnything(const QString&)
{
    return true;
}

bool isWebAddress(const QString& text)
{
    const QUrl url(text);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool isOrigin(const QString& text)
{
    const QUrl url(text);
    return isWebAddress(text) && url.path().size() <= 1 && !url.hasQuery();
}

bool isHostAndPort(const QString& text)
{
    const QUrl url("//" + text);
    return url.isValid() && !url.host().isEmpty() && url.port() > 0 && url.path().isEmpty();
}

bool isReadable(const QString& path)
{
    return QFileInfo(path).isReadable();
}

struct Field {
    const char* key;
    QString Settings::*member;
    bool (*isValid)(const QString&);
};

constexpr Field fields[] = {
    {"baseURL", &Settings::baseURL, isOrigin},
    {"imageHostURL", &Settings::imageHostURL, isWebAddress},
    {"RCIMAppKey", &Settings::RCIMAppKey, isAnything},
    {"pushAppId", &Settings::pushAppId, isAnything},
    {"pushAppKey", &Settings::pushAppKey, isAnything},
    {"pushAppSecret", &Settings::pushAppSecret, isAnything},
    {"mapSdkKey", &Settings::mapSdkKey, isAnything},
    {"weChatAppId", &Settings::weChatAppId, isAnything},
    {"caFile", &Settings::caFile, isReadable},
    {"chatServer", &Settings::chatServer, isHostAndPort},
    {"chatMemberDomain", &Settings::chatMemberDomain, isAnything},
    {"chatStaffDomain", &Settings::chatStaffDomain, isAnything},
    {"uploadURL", &Settings::uploadURL, isWebAddress},
    {"tileURL", &Settings::tileURL, isWebAddress},
    {"tileAttribution", &Settings::tileAttribution, isAnything},
    {"geocoderURL", &Settings::geocoderURL, isWebAddress},
    {"weChatAuthURL", &Settings::weChatAuthURL, isWebAddress},
    {"storeURL", &Settings::storeURL, isWebAddress},
    {"microphoneFile", &Settings::microphoneFile, isReadable},
    {"cameraFile", &Settings::cameraFile, isReadable},
    {"positionFile", &Settings::positionFile, isReadable},
    {"picturesFolder", &Settings::picturesFolder, isReadable},
};

QString unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

/// Returns what is wrong with the text, or nothing.
QString parse(const QString& text, Values& values)
{
    const QStringList lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line == "[General]")
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return QString("line %1 is not key=value").arg(index + 1);
        values.insert(line.first(equals).trimmed(), unquoted(line.sliced(equals + 1).trimmed()));
    }
    return {};
}

/// Returns what is wrong with the values, or nothing.
QString fill(Settings& settings, const Values& values)
{
    for (const auto& [key, member, isValid] : fields) {
        settings.*member = values.value(key);
        if (!(settings.*member).isEmpty() && !isValid(settings.*member))
            return QString("bad value for %1").arg(key);
    }
    settings.trustedWebOrigins =
        values.value("trustedWebOrigins").split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts);
    if (!std::ranges::all_of(settings.trustedWebOrigins, isOrigin))
        return "bad value for trustedWebOrigins";
    if (settings.baseURL.isEmpty())
        return "baseURL is missing";

    if (settings.baseURL.endsWith('/'))
        settings.baseURL.chop(1);
    if (!settings.imageHostURL.isEmpty() && !settings.imageHostURL.endsWith('/'))
        settings.imageHostURL += '/';
    return {};
}

} // namespace

Settings& Settings::current()
{
    static Settings settings;
    return settings;
}

std::optional<Settings> Settings::read(const QString& path, QString& error)
{
    QFile file(path);
    Values values;
    Settings settings;
    QString fault = file.open(QFile::ReadOnly) ? parse(file.readAll(), values) : file.errorString();
    if (fault.isEmpty())
        fault = fill(settings, values);
    if (fault.isEmpty())
        return settings;
    error = path + ": " + fault;
    return std::nullopt;
}
