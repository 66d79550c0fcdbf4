#pragma once

#include "platform/core/Timer.h"
#include "platform/media/MediaPlugin.h"

#include <QObject>

#include <memory>

/// Plays one clip. Without a speaker it plays in silence for the clip's length.
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    /// None when the bytes are no sound file.
    static std::unique_ptr<AudioPlayer> withData(const QByteArray& file);

    Clock::Duration duration() const;
    bool isPlaying() const { return m_end.isActive(); }

    /// Plays from the start.
    void play();
    void stop();

signals:
    /// The clip has played to its end; a `stop` is not announced.
    void finished();

private:
    explicit AudioPlayer(Sound sound);

    Sound m_sound;
    std::unique_ptr<QObject> m_speaker;
    Timer m_end;
};
