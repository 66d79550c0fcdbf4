#pragma once

#include "messaging/model/StatusOfSend.h"

#include <QString>

#include <optional>

/// What every chat message has, whatever its content.
struct MMsgBasic {
    /// The id of a message that the messaging client does not know yet.
    static constexpr qint64 noId = -1;

    StatusOfSend statusOfSend = StatusOfSend::success;
    QString imgHeadUrlOrFilePath; ///< An image name, a file path or a web address.
    bool isSend = true;           ///< Whether the member sent it.
    qint64 msgId = noId;
    std::optional<QString> nameBulter;

protected:
    /// Takes the state, direction and id, and the head picture unless that is empty.
    void initCommon(const MMsgBasic& common);
};
