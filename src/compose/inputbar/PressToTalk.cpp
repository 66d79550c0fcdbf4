#include "compose/inputbar/PressToTalk.h"

#include "compose/inputbar/InputBarStyle.h"
#include "compose/media/VolView.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/SharedValues.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/ViewController.h"

#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace {

constexpr auto levelInterval = 200ms;
constexpr auto lockAfterShortClip = 1s;
constexpr double longestRefusedClip = 0.5;
constexpr int countdownSeconds = 59;
constexpr int announcedSeconds = 10;
/// The powers, in decibels, at which the second to the eighth level image begin.
constexpr std::array<float, 7> levelBounds{-50, -40, -35, -30, -28, -25, -15};
constexpr int overlaySide = 150;
constexpr int overlayRise = 30;
constexpr QColor cancelHintColor(136, 48, 33);

} // namespace

PressToTalk::PressToTalk(Button* btnOfVoice)
    : QObject(btnOfVoice)
    , m_btnOfVoice(btnOfVoice)
{
    showHeld(false);
    btnOfVoice->installEventFilter(this);
}

PressToTalk::~PressToTalk()
{
    delete m_aVolView;
}

bool PressToTalk::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        follow(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Hide:
        // A hidden button would never hear of the finger lifting.
        cancelRecord();
        return false;
    default:
        return false;
    }
}

void PressToTalk::follow(const QMouseEvent& event)
{
    const bool inside = m_btnOfVoice->rect().contains(event.pos());
    if (event.type() == QEvent::MouseMove)
        inside ? finishCancel() : wantCancel();
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        inside ? stopRecord() : cancelRecord();
    else if (event.button() == Qt::LeftButton)
        startRecord();
}

void PressToTalk::startRecord()
{
    if (!m_voiceMsgAvailable || m_voiceStart)
        return;
    // However the last touch ended, this one begins on the button.
    finishCancel();
    showHeld(true);
    NotificationCenter::post(PlayVoice); // A clip that went on playing would be recorded too.
    m_oneRecordAndPlay.recordAudio();
    m_voiceStart = true;
    m_nstimerOfVolRecord.startRepeating(levelInterval, {this, &PressToTalk::changeViewOfVol});
    if (std::exchange(m_followsCancel, false))
        changeViewOfVol();
}

void PressToTalk::stopRecord()
{
    if (!m_voiceStart)
        return;
    const bool wasHeard = m_oneRecordAndPlay.recorder()->isRecording();
    const std::optional<VoiceClip> clip = endRecording();
    if (m_oneRecordAndPlay.length() <= longestRefusedClip) {
        StatusOverlay::showInfo("语音时间太短");
        m_voiceMsgAvailable = false;
        Clock::after(lockAfterShortClip, {this, &PressToTalk::openVoiceMsg});
    } else if (!clip) {
        StatusOverlay::showError(wasHeard ? cannotSaveText : "录音失败，请检查麦克风");
    } else {
        emit finished(*clip);
    }
}

void PressToTalk::cancelRecord()
{
    if (!m_voiceStart)
        return;
    StatusOverlay::showInfo("会话已经取消");
    endRecording();
    m_followsCancel = true;
}

std::optional<VoiceClip> PressToTalk::endRecording()
{
    showHeld(false);
    m_voiceStart = false;
    m_nstimerOfVolRecord.stop();
    m_timerVol.stop();
    if (m_aVolView)
        m_aVolView->hide();
    return m_oneRecordAndPlay.stopAudio();
}

void PressToTalk::showHeld(bool held)
{
    m_btnOfVoice->setText(held ? "松开 发送" : "按住 说话");
    m_btnOfVoice->setBackgroundColor(held ? InputBarStyle::lightGray : Qt::white);
}

void PressToTalk::changeViewOfVol()
{
    if (!m_aVolView)
        initVolView();
    if (!m_timerVol.isActive()) {
        m_secVol = countdownSeconds;
        m_timerVol.startRepeating(1s, {this, &PressToTalk::animotion});
    }
    showImgVol(getImageNameByVol());
}

void PressToTalk::initVolView()
{
    ViewController* screen = HelpCommon::getPresentedViewController();
    const QPoint inWindow((screenWidth() - overlaySide) / 2,
                          (screenHeight() - overlaySide) / 2 - overlayRise);
    m_aVolView =
        new VolView({screen->mapFrom(screen->window(), inWindow), QSize(overlaySide, overlaySide)}, screen);
}

QString PressToTalk::getImageNameByVol()
{
    if (!m_isVolImg)
        return "recordcancel";
    const float power = m_oneRecordAndPlay.recorder()->averagePower();
    return QString("vol%1").arg(std::ranges::upper_bound(levelBounds, power) - levelBounds.begin() + 1);
}

void PressToTalk::showImgVol(const QString& imageName)
{
    // The button, too, says what lifting the finger will do.
    m_btnOfVoice->setText(m_isVolImg ? "松开 发送" : "松开 取消");
    m_aVolView->imgv->setImageName(imageName);
    m_aVolView->lbl->setBackgroundColor(m_isVolImg ? Qt::transparent : cancelHintColor);
    if (m_isVolImg)
        m_aVolView->lbl->setText(m_secVol > announcedSeconds ? "上划取消发送" : countdownText());
    else
        m_aVolView->lbl->setText("松开取消发送");
    m_aVolView->updateLbl();
    m_aVolView->show();
    m_aVolView->raise();
}

void PressToTalk::animotion()
{
    --m_secVol;
    if (m_secVol == 0) {
        stopRecord();
    } else if (m_secVol > 1 && m_secVol <= announcedSeconds) {
        m_aVolView->lbl->setBackgroundColor(Qt::transparent);
        m_aVolView->lbl->setText(countdownText());
    }
}

QString PressToTalk::countdownText() const
{
    return QString("剩余%1秒").arg(m_secVol);
}
