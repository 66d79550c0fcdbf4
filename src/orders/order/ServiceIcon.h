#pragma once

#include <QString>

namespace ServiceIcon {

/// The image name for a service's name; one that has no drawing of its own gets the general one.
QString named(const QString& typeName);

} // namespace ServiceIcon
