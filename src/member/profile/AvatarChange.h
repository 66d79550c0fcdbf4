#pragma once

#include "foundation/api/SingleRequest.h"

#include <QImage>

#include <memory>
#include <optional>

/// A new avatar on its way to the server. It shows everywhere at once, through the member's avatar file,
/// and the previous one comes back unless the server accepts it. It goes on when its screen is left.
class AvatarChange : public std::enable_shared_from_this<AvatarChange> {
public:
    static void start(const QImage& picture);
    /// There is one at a time, so that the previous avatar is always one that the server has.
    static bool isUnderWay();

    ~AvatarChange();

private:
    AvatarChange();

    void upload(const QByteArray& jpeg);
    void announce(const QString& key);
    void fail(const QString& text);
    void restoreFile();
    bool isMemberSignedIn() const;

    QString m_memberId;
    QString m_path;
    std::optional<QByteArray> m_previous;
    bool m_provisional = false; ///< The file holds a picture that the server has not accepted.
    SingleRequest m_request;
};
