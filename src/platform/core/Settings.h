#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The deployment's addresses and keys. A service whose settings are empty is unavailable.
struct Settings {
    QString baseURL;      ///< Scheme, host and port, without a closing "/".
    QString imageHostURL; ///< Ends with "/".
    QString RCIMAppKey;
    QString pushAppId;
    QString pushAppKey;
    QString pushAppSecret;
    QString mapSdkKey;
    QString weChatAppId;
    QString caFile;
    QString chatServer; ///< host:port
    QString chatMemberDomain;
    QString chatStaffDomain;
    QString uploadURL;
    QString tileURL;         ///< Holds {z}, {x} and {y}.
    QString tileAttribution; ///< Shown on every map.
    QString geocoderURL;
    QString weChatAuthURL;
    QString storeURL;
    QStringList trustedWebOrigins;
    QString microphoneFile;
    QString cameraFile;
    QString positionFile;
    QString picturesFolder; ///< Empty for the user's own pictures folder.

    /// The settings of this process. Only the start-up and tests write them.
    static Settings& current();

    /// Reads `key=value` lines. On failure `error` is one line that names the file or the bad value.
    static std::optional<Settings> read(const QString& path, QString& error);
};
