#pragma once

#include <QObject>

/// The heavy parts of the platform (src/platform/plugins), which are loaded on first use.
namespace Plugins {

/// The plug-in's root object; none, with a console line, when it cannot be loaded.
QObject* load(const QString& name);
bool isLoaded(const QString& name);

QString folder();
/// For tests: looks for plug-ins in another folder.
void setFolder(const QString& folder);

} // namespace Plugins
