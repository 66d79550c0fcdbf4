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

struct AvatarFile {
    QString path;
    QByteArray bytes; ///< As they were when the avatar was asked for.

    static AvatarFile read(const QString& path) { return {path, Files::read(path).value_or(QByteArray())}; }
    bool isUnchanged() const { return read(path).bytes == bytes; }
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

void store(const QImage& picture, const AvatarFile& file)
{
    const auto write = [file](const QByteArray& jpeg) {
        // An avatar that the member picked meanwhile is newer than the host's.
        if (file.isUnchanged() && !Files::write(file.path, jpeg))
            printLog("The avatar could not be stored");
    };
    runInBackground([picture] { return ImageCodec::jpeg(picture, 1.0); }, {qApp, write});
}

void download(const QUrl& address, const AvatarFile& file, const Show& show)
{
    const auto loaded = [file, show](const QImage& picture) {
        if (picture.isNull())
            return;
        show(picture);
        store(picture, file);
    };
    ImageLoader::shared().load(address, {qApp, loaded});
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

void UserModel::getHeadImg(const QString& avatar, ImageView* imgView) const
{
    const auto file = AvatarFile::read(shownPath(id));
    if (!file.bytes.isEmpty() && file.bytes == lastDecoded.bytes)
        return imgView->setImage(lastDecoded.picture);

    imgView->setImageName(defaultHeadImgUser);
    const Show show(imgView, [imgView](const QImage& picture) {
        if (imgView->imageName() == defaultHeadImgUser)
            imgView->setImage(picture);
    });
    const QUrl address(avatar.contains("http") ? avatar : imageHostURL() + shareManager().avatar());
    if (file.bytes.isEmpty())
        return download(address, file, show);

    const auto decoded = [address, file, show](const QImage& picture) {
        if (picture.isNull()) {
            if (file.isUnchanged())
                Files::setAside(file.path);
            return download(address, {file.path, {}}, show);
        }
        lastDecoded = {file.bytes, picture};
        show(picture);
    };
    ImageCodec::decodeInBackground(file.bytes, shownSize, {qApp, decoded});
}
