#pragma once

#include "platform/core/Callback.h"

#include <QString>

enum class ConnectionStatus {
    Connected = 0,
    Connecting = 1, ///< For the first time, or again after a drop.
    SignedOut = 2,
    SignedInElsewhere = 6,
};

/// The codes that the messaging client's error callbacks get.
namespace ChatError {
enum : int { NotConnected = 1, TimedOut, Refused, StoreFailed };
}

struct ConnectCallbacks {
    /// With the user's messaging id, before any message is announced. Not repeated after a drop.
    Callback<const QString&> success;
    /// The token was refused, at first or when the connection was made again.
    Callback<> tokenIncorrect;
    /// The user signed in on another device before the first success; later the status handler hears of it.
    Callback<> signedInElsewhere;
};

struct SendCallbacks {
    /// With the message's local id.
    Callback<qint64> success;
    /// With the error code and the local id, which is -1 when the message could not even be stored.
    Callback<int, qint64> error;
};
