#pragma once

#include "messaging/transcript/MTableviewDelegateQmr.h"
#include "platform/chat/ChatMessage.h"

/// Turns messages into rows of the transcript. No picture is decoded for that: its cell loads it when shown.
namespace TranscriptRows {

/// None for a message that has no bubble. `time` is in seconds since 1970, and 0 stands for now.
MTableviewDelegateQmr::Row forMessage(const ChatMessage& message, double time);

/// The current butler's opening words, which are no message and have no time.
MTableviewDelegateQmr::Row greeting(const QString& text);

} // namespace TranscriptRows
