#include "foundation/util/databaseGet.h"

#include "foundation/account/UserModel.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/Console.h"
#include "platform/core/Files.h"
#include "platform/store/Sqlite.h"
#include "platform/ui/StatusOverlay.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int cannotOpen = -1;
constexpr int notDone = 0;
constexpr int done = 2;
constexpr int bindAsBytes = 0;

bool storagePresent = false;

QVariant readColumn(const Sqlite::Statement& row, int column, int kind)
{
    if (kind == databaseGet::Integer)
        return row.integer(column);
    if (kind == databaseGet::Text)
        return row.text(column);
    const QByteArray bytes = row.bytes(column);
    Console::line(QString::number(bytes.size()));
    return bytes;
}

/// The folder is the messaging client's to make.
bool copyTemplate(const QString& path)
{
    const auto emptyStore = Files::read(Files::bundled("storage"));
    return emptyStore && QFileInfo(path).dir().exists() && Files::write(path, *emptyStore);
}

} // namespace

std::optional<QVariantList> databaseGet::getR2(const QString& sql, const QStringList& values,
                                               const QList<int>& kinds) const
{
    if (!isStoragePresent())
        return std::nullopt;
    auto database = std::make_unique<Sqlite>(pathnameofDb());
    if (!database->isOpen())
        Console::line("初始化成就表打开数据库失败");

    QVariantList result;
    for (auto row = database->query(sql, {values.begin(), values.end()}); row.nextRow();) {
        for (int column = 0; column < kinds.size(); ++column)
            result += readColumn(row, column, kinds[column]);
    }
    // The client seldom reads some parts of its file, so it might not find out by itself.
    if (database->isDamaged()) {
        database.reset();
        MessagingClient::shared().replaceDamagedStore();
    }
    return result;
}

int databaseGet::getR1(const QString& sql, const QStringList& values) const
{
    for (const QString& value : values)
        Console::line("canshu wei" + value);
    const int result = execute(sql, {values.begin(), values.end()});
    if (result == notDone)
        Console::line("修改任务状态失败");
    return result;
}

int databaseGet::getR3(const QString& sql, const QVariantList& values, const QList<int>& kinds) const
{
    QVariantList bound;
    for (int index = 0; index < values.size(); ++index) {
        const QVariant& value = values[index];
        bound += kinds.value(index, Text) == bindAsBytes ? QVariant(value.toByteArray()) : value.toString();
    }
    return execute(sql, bound);
}

QString databaseGet::pathnameofDb() const
{
    QString path =
        MessagingClient::storePath(SharedValues::getRCIMAppKey(), UserModel::shareManager().idMine);
    Console::line(path);
    return path;
}

bool databaseGet::addDatabase() const
{
    const QString path = pathnameofDb();
    if (QFile::exists(path)) {
        Console::line("已经存在");
    } else if (!copyTemplate(path)) {
        StatusOverlay::showError("未知错误，请检查网络或重新安装");
        return false;
    }
    storagePresent = true;
    return true;
}

bool databaseGet::isStoragePresent() const
{
    return storagePresent || addDatabase();
}

int databaseGet::execute(const QString& sql, const QVariantList& values) const
{
    if (!isStoragePresent())
        return notDone;
    Sqlite database(pathnameofDb());
    if (!database.isOpen())
        return cannotOpen;
    return database.run(sql, values) ? done : notDone;
}
