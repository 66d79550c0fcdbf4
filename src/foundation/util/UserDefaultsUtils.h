#pragma once

#include "platform/core/UserDefaults.h"

/// The user defaults, written through at once.
namespace UserDefaultsUtils {

inline QVariant valueForKey(const QString& key)
{
    return UserDefaults::value(key);
}

inline void saveValue(const QVariant& value, const QString& key)
{
    UserDefaults::setValue(key, value);
}

inline void removeForKey(const QString& key)
{
    UserDefaults::remove(key);
}

} // namespace UserDefaultsUtils
