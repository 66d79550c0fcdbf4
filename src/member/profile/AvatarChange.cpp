#include "member/profile/AvatarChange.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/KAPIServiceExtension.h"
#include "foundation/api/MUpToFile.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "member/profile/ProfileEditor.h"
#include "platform/core/Background.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr double strongestCompression = 0.0;

std::weak_ptr<AvatarChange> current;

bool isSignedIn(const QString& memberId)
{
    return UserModel::shareManager().id == memberId;
}

void reportFailure(const QString& memberId, const QString& text)
{
    printLog(text);
    if (!isSignedIn(memberId))
        return;
    NotificationCenter::post(NotificationChangeAvator);
    StatusOverlay::showError(text);
}

} // namespace

AvatarChange::AvatarChange()
    : m_memberId(UserModel::shareManager().id)
    , m_path(UserModel::imgAvatorPath())
    , m_pickedPath(UserModel::pickedAvatarPath())
{
}

// Only the callbacks of its steps hold a change, so every failure ends here, even one that calls none of
// them.
AvatarChange::~AvatarChange()
{
    if (m_stage == Stage::Accepted)
        return;
    UserModel::setShowsPickedAvatar(m_memberId, false);
    QFile::remove(m_pickedPath);
    const QString text = m_stage == Stage::Uploading ? "头像上传失败" : "头像更新失败";
    if (qApp)
        Clock::post({qApp, [memberId = m_memberId, text] { reportFailure(memberId, text); }});
}

void AvatarChange::start(const QImage& picture)
{
    const std::shared_ptr<AvatarChange> change(new AvatarChange);
    current = change;
    runInBackground([picture] { return ImageCodec::jpeg(picture, strongestCompression); },
                    {qApp, [change](const QByteArray& jpeg) { change->upload(jpeg); }});
}

bool AvatarChange::isUnderWay()
{
    const auto change = current.lock();
    return change && isSignedIn(change->m_memberId);
}

void AvatarChange::upload(const QByteArray& jpeg)
{
    if (!isSignedIn(m_memberId) || jpeg.isEmpty() || !Files::write(m_pickedPath, jpeg))
        return;
    UserModel::setShowsPickedAvatar(m_memberId, true);
    NotificationCenter::post(NotificationChangeAvator);

    const auto uploaded = [self = shared_from_this()](const ObjectStore::Result& result) {
        if (!result.ok())
            MUpToFile::clearUpToken(); // A token that the store refuses would be kept for a day.
        else if (isSignedIn(self->m_memberId))
            self->announce(result.key);
    };
    MUpToFile::upToFile({}, jpeg, {qApp, uploaded}, {});
}

void AvatarChange::announce(const QString& key)
{
    m_stage = Stage::Updating;
    const auto accepted = [self = shared_from_this(), key] {
        self->adopt(key);
        if (isSignedIn(self->m_memberId))
            UserModel::shareManager().setAvatar(key);
    };
    KAPIServiceExtension::updateUserInfoFor(ProfileEditor::withIdentity({{"avatar", key}}), {qApp, accepted},
                                            {});
}

void AvatarChange::adopt(const QString& key)
{
    m_stage = Stage::Accepted;
    UserModel::setShowsPickedAvatar(m_memberId, false);
    // Without a file, the avatar is fetched from the image host, which has the new one now.
    if (!UserModel::adoptPickedAvatar(m_pickedPath, m_path, key))
        QFile::remove(m_path);
}
