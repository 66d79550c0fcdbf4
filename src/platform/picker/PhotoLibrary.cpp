#include "platform/picker/PhotoLibrary.h"

#include "platform/core/Background.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/Screen.h"

#include <QDateTime>
#include <QDirIterator>
#include <QStandardPaths>

#include <algorithm>
#include <map>

namespace {

/// Photos are looked at on phones, whose screens have at least this many pixels to a point.
constexpr qreal leastScale = 2;

QString folder()
{
    const QString& chosen = Settings::current().picturesFolder;
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : chosen;
}

QStringList photosNewestFirst(const QString& root)
{
    const QStringList patterns{"*.jpg", "*.jpeg", "*.png", "*.gif", "*.webp", "*.bmp", "*.tif", "*.tiff"};
    std::vector<std::pair<qint64, QString>> dated;
    for (QDirIterator files(root, patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        dated.emplace_back(-file.lastModified().toSecsSinceEpoch(), file.filePath());
    }
    std::ranges::sort(dated);
    QStringList photos;
    for (const auto& [date, path] : dated)
        photos.append(path);
    return photos;
}

QList<PhotoGroup> readGroups(const QString& root)
{
    const QStringList photos = photosNewestFirst(root);
    if (photos.isEmpty())
        return {};
    std::map<QString, QStringList> byFolder;
    const QDir rootFolder(root);
    for (const QString& photo : photos)
        byFolder[QFileInfo(rootFolder.relativeFilePath(photo)).path()].append(photo);
    byFolder.erase(".");

    QList<PhotoGroup> groups{{"所有照片", photos}};
    for (const auto& [name, assets] : byFolder)
        groups.append({name, assets});
    return groups;
}

} // namespace

bool PhotoLibrary::isAvailable()
{
    return !folder().isEmpty();
}

void PhotoLibrary::loadGroups(const Callback<const QList<PhotoGroup>&>& done)
{
    runInBackground([root = folder()] { return readGroups(root); }, done);
}

void PhotoLibrary::loadFullScreenImages(const QStringList& assets, const Callback<const QList<QImage>&>& done)
{
    const int longestSide = qRound(Screen::height() * std::max(Screen::scale(), leastScale));
    const auto decodeAll = [assets, bounds = ImageCodec::Bounds{{longestSide, longestSide}}] {
        QList<QImage> pictures;
        for (const QString& asset : assets) {
            if (const QImage picture = ImageCodec::decodeFile(asset, bounds); !picture.isNull())
                pictures.append(picture);
        }
        return pictures;
    };
    runInBackground(decodeAll, done);
}
