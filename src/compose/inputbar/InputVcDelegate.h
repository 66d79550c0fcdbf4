#pragma once

#include "compose/media/VoiceClip.h"

#include <QImage>
#include <QList>
#include <QString>

/// How the input bar reaches its owner.
class InputVcDelegate {
public:
    virtual ~InputVcDelegate() = default;

    /// The text as it was typed; never empty.
    virtual void sendMsg(const QString& text) = 0;
    /// The text row has this height now, and the whole bar `InputV::heightOfView`.
    virtual void heightOfInputNeedToChange(int height) = 0;
    /// The text row is on its way to `lift` points above the bottom of the screen.
    virtual void boundsNeedToChange(int lift) = 0;
    /// Decoded, upright pictures in the order in which they were picked.
    virtual void finishImagesPick(const QList<QImage>& pictures) = 0;
    virtual void finishVoice(const VoiceClip& clip) = 0;
    /// The member wants to send a place.
    virtual void presentMapVC() = 0;
    /// Called last when the keyboard or a panel opens.
    virtual void goLastMsg() = 0;
    /// Called first whenever the bar enters a state other than `None`.
    virtual void goingToTyping() = 0;
};
