#include "member/profile/AvatarChange.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/MUpToFile.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "member/profile/ProfileEditor.h"
#include "platform/core/Background.h"
#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr double strongestCompression = 0.0;
constexpr auto uploadFailedText = "头像上传失败";
constexpr auto updateFailedText = "头像更新失败";

/// The change lives as long as a callback of one of its steps holds it.
std::weak_ptr<AvatarChange> current;

} // namespace

AvatarChange::AvatarChange()
    : m_memberId(UserModel::shareManager().id)
    , m_path(UserModel::imgAvatorPath())
{
}

AvatarChange::~AvatarChange()
{
    // A forced sign-out, or the end of the application, leaves a step without any answer.
    restoreFile();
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
    return !current.expired();
}

void AvatarChange::upload(const QByteArray& jpeg)
{
    m_previous = Files::read(m_path);
    m_provisional = isMemberSignedIn() && !jpeg.isEmpty() && Files::write(m_path, jpeg);
    if (!m_provisional)
        return fail(uploadFailedText);
    NotificationCenter::post(NotificationChangeAvator);

    const auto uploaded = [self = shared_from_this()](const ObjectStore::Result& result) {
        if (result.ok() && self->isMemberSignedIn())
            return self->announce(result.key);
        // The store may have refused the token, which would otherwise be used for the rest of the day.
        MUpToFile::clearUpToken();
        self->fail(uploadFailedText);
    };
    MUpToFile::upToFile({}, jpeg, {qApp, uploaded},
                        {qApp, [self = shared_from_this()] { self->fail(uploadFailedText); }});
}

void AvatarChange::announce(const QString& key)
{
    const auto accepted = [self = shared_from_this(), key] {
        self->m_provisional = false;
        current.reset();
        UserModel::shareManager().setAvatar(key);
    };
    m_request.send(KAPIServiceExtension::updateUserInfoFor, ProfileEditor::withIdentity({{"avatar", key}}),
                   {qApp, accepted}, {qApp, [self = shared_from_this()] { self->fail(updateFailedText); }});
}

void AvatarChange::fail(const QString& text)
{
    printLog(text);
    restoreFile();
    current.reset();
    if (!isMemberSignedIn())
        return;
    NotificationCenter::post(NotificationChangeAvator);
    StatusOverlay::showError(text);
}

void AvatarChange::restoreFile()
{
    if (!std::exchange(m_provisional, false))
        return;
    // Without a file, the avatar is fetched from the image host again.
    if (!m_previous || !Files::write(m_path, *m_previous))
        QFile::remove(m_path);
}

bool AvatarChange::isMemberSignedIn() const
{
    return UserModel::shareManager().id == m_memberId;
}
