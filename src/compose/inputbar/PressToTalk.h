#pragma once

#include "compose/media/RecordAndPlay.h"
#include "platform/core/Timer.h"

#include <QObject>
#include <QPointer>

class Button;
class QMouseEvent;
class VolView;

/// Records while its button is held. Lifting the finger on the button gives the clip; elsewhere drops it.
class PressToTalk : public QObject {
    Q_OBJECT

public:
    /// The button owns it.
    explicit PressToTalk(Button* btnOfVoice);
    ~PressToTalk() override;

signals:
    void finished(const VoiceClip& clip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QMouseEvent& event);
    void startRecord();
    void stopRecord();
    void cancelRecord();
    void wantCancel() { m_isVolImg = false; }
    void finishCancel() { m_isVolImg = true; }
    void openVoiceMsg() { m_voiceMsgAvailable = true; }
    std::optional<VoiceClip> endRecording();
    void showHeld(bool held);

    void changeViewOfVol();
    void initVolView();
    QString getImageNameByVol();
    void showImgVol(const QString& imageName);
    void animotion();
    QString countdownText() const;

    Button* m_btnOfVoice;
    QPointer<VolView> m_aVolView;
    RecordAndPlay m_oneRecordAndPlay;
    Timer m_nstimerOfVolRecord;
    Timer m_timerVol;
    int m_secVol = 60;
    bool m_voiceMsgAvailable = true; ///< False for a moment after a clip that was too short.
    bool m_voiceStart = false;
    bool m_isVolImg = true;       ///< False while the cancel is armed.
    bool m_followsCancel = false; ///< After a cancel, the next press shows the overlay at once.
};
