#include "platform/core/UserDefaults.h"

#include "platform/core/Files.h"
#include "platform/core/Keychain.h"
#include "platform/core/PropertyList.h"

#include <QCoreApplication>

namespace {

QVariantMap plainValues;
QVariantMap secretValues;
QStringList keysOfSecrets;

QString filePath()
{
    return Files::home() + "/Preferences.plist";
}

QVariantMap& valuesFor(const QString& key)
{
    return keysOfSecrets.contains(key) ? secretValues : plainValues;
}

void save(const QString& changedKey)
{
    if (keysOfSecrets.contains(changedKey))
        Keychain::write(secretValues);
    else
        PropertyList::write(filePath(), plainValues);
}

} // namespace

void UserDefaults::load(const QStringList& secretKeys, const Callback<>& done)
{
    keysOfSecrets = secretKeys;
    plainValues = PropertyList::read(filePath());
    Keychain::read({qApp, [done](const QVariantMap& secrets) {
                        secretValues = secrets;
                        done();
                    }});
}

QVariant UserDefaults::value(const QString& key)
{
    return valuesFor(key).value(key);
}

QString UserDefaults::text(const QString& key)
{
    const QVariant stored = value(key);
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

qint64 UserDefaults::integer(const QString& key)
{
    const QVariant stored = value(key);
    return stored.typeId() == QMetaType::LongLong ? stored.toLongLong() : 0;
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    const QVariant stored = value.typeId() == QMetaType::Int ? QVariant(value.toLongLong()) : value;
    const QVariant earlier = std::exchange(valuesFor(key)[key], stored);
    if (earlier.typeId() != stored.typeId() || earlier != stored)
        save(key);
}

void UserDefaults::remove(const QString& key)
{
    if (valuesFor(key).remove(key) > 0)
        save(key);
}
