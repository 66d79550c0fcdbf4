#pragma once

#include "platform/core/Callback.h"

#include <QVariant>

/// Small values that outlive the process. Every write goes through to the disk at once.
/// Values keep their type: text, `bool`, `qlonglong` or `double`.
namespace UserDefaults {

/// Reads the stored values. Those under `secretKeys` are texts, kept in the `Keychain` instead of the file.
void load(const QStringList& secretKeys, const Callback<>& done);

/// An invalid value when nothing is stored.
QVariant value(const QString& key);
/// Empty unless a text is stored.
QString text(const QString& key);
/// 0 unless an integer is stored.
qint64 integer(const QString& key);

void setValue(const QString& key, const QVariant& value);
void remove(const QString& key);

} // namespace UserDefaults
