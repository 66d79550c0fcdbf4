#pragma once

#include "platform/core/Timer.h"

#include <QObject>

#include <memory>

/// The short signals of the system, by their numbers.
class SystemSounds : public QObject {
    Q_OBJECT

public:
    static constexpr int vibration = 4095; ///< A desktop has nothing to vibrate with.
    static constexpr int newMessage = 1007;

    static SystemSounds& shared();

    /// Silent for an unknown number, and where the machine has no speaker. A chime that is ringing stands for
    /// the next ones too, so a backlog of messages does not open the speaker a thousand times.
    void play(int sound);

signals:
    void played(int sound);

private:
    SystemSounds();

    std::unique_ptr<QObject> m_speaker;
    Timer m_ringing;
};
