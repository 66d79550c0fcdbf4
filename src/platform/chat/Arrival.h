#pragma once

#include "platform/chat/StoredMessage.h"

/// One stanza that the server delivered, live or out of its archive.
struct Arrival {
    std::optional<StoredMessage> message; ///< None when it is nothing that this client takes.
    QString archiveId;                    ///< Its place in the server's archive; empty when it has none.
    QString bounced; ///< For a bounce out of the archive: the wire id of the user's message that it returns.
};
