#pragma once

#include "ChatVc/View/ChatCell.h"
#include "compose/media/RecordAndPlay.h"
#include "platform/core/Timer.h"

/// The bubble of a voice clip. Only one plays at a time: `PlayVoice` stops them all.
class Cell1ChatTableViewCell : public ChatCell {
public:
    explicit Cell1ChatTableViewCell(bool mine);

    /// Plays the clip, or stops it while it plays.
    void togglePlayback();
    /// Also while the clip is being fetched.
    bool isPlaying() const { return m_waves.isActive(); }

private:
    void showContent(ModelOfMsgCellBasic& model) override;
    void paintBubble(QPainter& painter) override;
    void prepareForReuse() override;

    void fetchClip(const Callback<const QByteArray&>& done) const;
    void play(const QByteArray& clip);
    void stop();
    void paintWaves(QPainter& painter) const;

    QString m_length;
    RecordAndPlay m_player;
    std::unique_ptr<QObject> m_playback; ///< Receives the clip, unless the member stops it first.
    Timer m_waves;
    int m_waveStep = 0;
};
