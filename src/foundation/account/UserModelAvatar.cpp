#include "foundation/account/UserModel.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "platform/core/Background.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLoader.h"
#include "platform/ui/ImageView.h"

#include <QFile>

namespace {

constexpr ImageCodec::Bounds shownSize{{320, 320}, Qt::KeepAspectRatioByExpanding};

using Show = Callback<const QImage&>;

/// Where the avatar text that a stored picture came from is written, after the picture.
QString keyPath(const QString& path)
{
    return path + ".key";
}

struct AvatarFile {
    QString path;
    QByteArray bytes; ///< As they were when the avatar was asked for.
    QString key;      ///< The avatar text that the picture came from; empty when that is not known.

    static AvatarFile read(const QString& path)
    {
        return {path, Files::read(path).value_or(QByteArray()),
                QString::fromUtf8(Files::read(keyPath(path)).value_or(QByteArray()))};
    }
    bool isUnchanged() const { return read(path).bytes == bytes; }
};

/// Where the avatar text on the server has its picture.
struct Source {
    QString key;
    QUrl address;
};

/// The member whose picked avatar shows meanwhile; none when empty.
QString pickedShownFor;

/// Rows ask for the avatar again and again while a list scrolls.
struct {
    QByteArray bytes;
    QImage picture;
} lastDecoded;

QString avatarPath(const QString& memberId)
{
    return HelpCommon::getMsgPath(memberId + defaultHeadImgUser, false);
}

QString pickedPath(const QString& memberId)
{
    return avatarPath(memberId) + ".picked";
}

/// The file to show: a picked one only while its change is under way, never one left by an earlier run.
QString shownPath(const QString& memberId)
{
    const bool picked =
        !memberId.isEmpty() && memberId == pickedShownFor && QFile::exists(pickedPath(memberId));
    return picked ? pickedPath(memberId) : avatarPath(memberId);
}

/// Fills the view with each picture that it is given, until something else is put into the view.
Show showing(ImageView* view)
{
    const auto placed = std::make_shared<qint64>(view->image().cacheKey());
    return {view, [view, placed](const QImage& picture) {
                if (view->image().cacheKey() != *placed)
                    return;
                view->setImage(picture);
                *placed = view->image().cacheKey();
            }};
}

/// Writes the picture and then the record of its key, so that a stop between the two leaves no picture
/// under a key that it does not show.
bool place(const QString& path, const QString& key, const std::function<bool()>& writePicture)
{
    QFile::remove(keyPath(path));
    return writePicture() && Files::write(keyPath(path), key.toUtf8());
}

void store(const QImage& picture, const AvatarFile& file, const QString& key)
{
    const auto write = [file, key](const QByteArray& jpeg) {
        // An avatar that the member picked meanwhile is newer than the host's.
        if (!file.isUnchanged())
            return;
        if (!place(file.path, key, [&] { return Files::write(file.path, jpeg); }))
            printLog("The avatar could not be stored");
    };
    runInBackground([picture] { return ImageCodec::jpeg(picture, 1.0); }, {qApp, write});
}

void download(const Source& source, const AvatarFile& file, const Show& show)
{
    const auto loaded = [source, file, show](const QImage& picture) {
        if (picture.isNull())
            return;
        show(picture);
        store(picture, file, source.key);
    };
    ImageLoader::shared().load(source.address, {qApp, loaded});
}

} // namespace

QString UserModel::imgAvatorPath()
{
    return avatarPath(shareManager().id);
}

QString UserModel::pickedAvatarPath()
{
    return pickedPath(shareManager().id);
}

void UserModel::setShowsPickedAvatar(const QString& memberId, bool shows)
{
    if (shows)
        pickedShownFor = memberId;
    else if (pickedShownFor == memberId)
        pickedShownFor.clear();
}

bool UserModel::adoptPickedAvatar(const QString& picked, const QString& path, const QString& avatar)
{
    return place(path, avatar, [&] { return Files::move(picked, path); });
}

void UserModel::takeAvatarOf(const UserModel& asker, const QJsonValue& record)
{
    const QString avatar = record["avatar"].toString();
    UserModel& member = shareManager();
    // A change that was made meanwhile, here or by a sign-in, is newer than the record.
    const bool sameAsAsked = member.id == asker.id && member.avatar() == asker.avatar();
    if (!asker.id.isEmpty() && sameAsAsked && !avatar.isEmpty() && avatar != member.avatar())
        member.setAvatar(avatar);
}

void UserModel::getHeadImg(const QString& avatar, ImageView* imgView) const
{
    const QString path = shownPath(id);
    const auto file = AvatarFile::read(path);
    const QString key = avatar.contains("http") ? avatar : shareManager().avatar();
    const Source source{key, QUrl(key.contains("http") ? key : imageHostURL() + key)};
    // A picture from another key is shown until the one that the server names now has been loaded.
    const bool isCurrent = path == pickedPath(id) || key.isEmpty() || file.key == key;
    if (!file.bytes.isEmpty() && file.bytes == lastDecoded.bytes) {
        imgView->setImage(lastDecoded.picture);
        if (!isCurrent)
            download(source, file, showing(imgView));
        return;
    }

    imgView->setImageName(defaultHeadImgUser);
    const Show show = showing(imgView);
    if (file.bytes.isEmpty())
        return download(source, file, show);

    const auto decoded = [source, file, show, isCurrent](const QImage& picture) {
        if (picture.isNull()) {
            if (file.isUnchanged())
                Files::setAside(file.path);
            return download(source, {file.path, {}, {}}, show);
        }
        lastDecoded = {file.bytes, picture};
        show(picture);
        if (!isCurrent)
            download(source, file, show);
    };
    ImageCodec::decodeInBackground(file.bytes, shownSize, {qApp, decoded});
}
