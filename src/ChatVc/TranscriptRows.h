#pragma once

#include "messaging/transcript/MTableviewDelegateQmr.h"
#include "platform/chat/ChatMessage.h"

/// Turns messages into rows of the transcript. No picture is decoded for that: its cell loads it when shown.
namespace TranscriptRows {

/// None for a message that has no bubble. `time` is in seconds since 1970, and 0 stands for now.
MTableviewDelegateQmr::Row forMessage(const ChatMessage& message, double time);

/// Makes the rows of messages that follow one another, from the top down. The first shows its time, and
/// after it each one that lies half an hour from the last time shown.
class Run {
public:
    MTableviewDelegateQmr::Row next(const ChatMessage& message);

private:
    double m_labelTime = 1; ///< Long before any message.
};

/// The current butler's opening words, which are no message and have no time.
MTableviewDelegateQmr::Row greeting(const QString& text);

} // namespace TranscriptRows
