#pragma once

#include <QImage>
#include <QString>

#include <memory>

/// A new avatar on its way to the server. It shows everywhere at once, but waits under a name of its own
/// until the server has it, and only then takes the place of the member's avatar file: a failure, or a stop
/// of the application meanwhile, leaves the previous one. It goes on when its screen is left.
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
    void adopt(const QString& key);

    QString m_memberId;
    QString m_path;
    QString m_pickedPath;
    Stage m_stage = Stage::Uploading;
};
