#pragma once

#include "platform/core/Settings.h"

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

/// A card of the sandbox's demo data, with the password that it starts with.
struct DemoCard {
    QString id;
    QString number;
    QString password;
};

namespace DemoCards {

inline const DemoCard complete{"1001", "88880001", "orbit111"};
inline const DemoCard needsCode{"1002", "88880002", "orbit222"};
inline const DemoCard unbound{"1003", "88880003", "orbit333"};
inline const DemoCard initialPassword{"1004", "88880004", "orbit444"};

} // namespace DemoCards

/// The real sandbox in a temporary folder, ready when the constructor returns.
class SandboxProcess {
public:
    using Fields = QMap<QString, QString>;

    SandboxProcess();
    ~SandboxProcess();

    /// Starts it again on the same state; the ports, and so the settings, are new. Throws if it fails.
    void start();
    /// Stops it as SIGTERM does and returns its exit status, or -1 if it crashed.
    int stop();

    const Settings& settings() const { return m_settings; }
    QString configFile() const { return path("silkorbit.conf"); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// All that it has printed so far.
    QString output();
    /// The text-message code that it printed last, or the empty text.
    QString lastCode();

    /// The stored records of one of its tables, newest first.
    QList<QJsonObject> table(const QString& name) const;
    QJsonObject record(const QString& tableName, const QString& id) const;
    /// What the object store holds under the key.
    QByteArray uploaded(const QJsonValue& key) const;

    /// Calls a path such as "/1.0/user/info" as another device would, adding "nonce" and, unless the fields
    /// bring one, "sign". Returns the whole reply.
    QJsonObject post(const QString& path, Fields fields) const;
    /// Signs in as another device would, and returns the "userId" and "token" of that session.
    Fields signIn(const DemoCard& card) const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    Settings m_settings;
    QByteArray m_output;
};
