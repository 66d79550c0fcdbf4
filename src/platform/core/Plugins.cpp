#include "platform/core/Plugins.h"

#include "platform/core/Console.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>

namespace {

QHash<QString, QObject*> roots;

QString& pluginFolder()
{
    static QString folder = QCoreApplication::applicationDirPath() + "/../" SILKORBIT_PLUGIN_FOLDER;
    return folder;
}

} // namespace

QObject* Plugins::load(const QString& name)
{
    if (!roots.contains(name)) {
        QPluginLoader loader(pluginFolder() + '/' + name + ".so");
        roots.insert(name, loader.instance());
        if (!isLoaded(name))
            Console::line(QString("The %1 plug-in is unavailable: %2").arg(name, loader.errorString()));
    }
    return roots.value(name);
}

bool Plugins::isLoaded(const QString& name)
{
    return roots.value(name) != nullptr;
}

QString Plugins::folder()
{
    return pluginFolder();
}

void Plugins::setFolder(const QString& folder)
{
    pluginFolder() = folder;
}
