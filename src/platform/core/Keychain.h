#pragma once

#include "platform/core/Callback.h"

#include <QVariantMap>

/// The secrets of this data folder: in the system's keychain, or in an owner-only file where none answers.
namespace Keychain {

/// Calls back at once unless the system's keychain has to be asked.
void read(const Callback<const QVariantMap&>& done);
/// Replaces all the secrets.
void write(const QVariantMap& secrets);

} // namespace Keychain
