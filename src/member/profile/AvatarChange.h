#pragma once

#include <QImage>

#include <memory>
#include <optional>

/// A new avatar on its way to the server. It shows everywhere at once, through the member's avatar file,
/// and the previous one comes back unless the server accepts it. It goes on when its screen is left.
class AvatarChange : public std::enable_shared_from_this<AvatarChange> {
public:
    static void start(const QImage& picture);
    /// A member makes one at a time, so that the previous avatar is always one that the server has.
    static bool isUnderWay();

    ~AvatarChange();

private:
    enum class Stage { Uploading, Updating, Accepted };

    AvatarChange();
    Q_DISABLE_COPY_MOVE(AvatarChange)

    void upload(const QByteArray& jpeg);
    void announce(const QString& key);

    QString m_memberId;
    QString m_path;
    std::optional<QByteArray> m_previous;
    Stage m_stage = Stage::Uploading;
};
