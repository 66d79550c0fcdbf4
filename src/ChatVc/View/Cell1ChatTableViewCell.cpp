#include "ChatVc/View/Cell1ChatTableViewCell.h"

#include "foundation/api/ZQConfig.h"
#include "messaging/MRCIM.h"
#include "messaging/StoredObject.h"
#include "messaging/transcript/ModelOfMsgCellVoice.h"
#include "platform/chat/Contents.h"
#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/net/Http.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr auto waveInterval = 300ms;
constexpr int waveCount = 3;
constexpr qreal waveSpacing = 5;
constexpr int waveDegrees = 90;
constexpr int waveInset = 14;
constexpr int lengthInset = 36;

} // namespace

Cell1ChatTableViewCell::Cell1ChatTableViewCell(bool mine)
    : ChatCell(mine)
{
    NotificationCenter::observe(PlayVoice, this, &Cell1ChatTableViewCell::stop);
}

void Cell1ChatTableViewCell::showContent(ModelOfMsgCellBasic& model)
{
    m_length = static_cast<ModelOfMsgCellVoice&>(model).txt.trimmed();
    setAccessibleName("语音 " + m_length);
}

void Cell1ChatTableViewCell::prepareForReuse()
{
    stop();
    ChatCell::prepareForReuse();
}

void Cell1ChatTableViewCell::togglePlayback()
{
    const bool wasPlaying = isPlaying();
    NotificationCenter::post(PlayVoice);
    if (wasPlaying)
        return;
    m_waveStep = 0;
    m_waves.startRepeating(waveInterval, {this, [this] {
                                              ++m_waveStep;
                                              update(bubbleFrame());
                                          }});
    m_playback = std::make_unique<QObject>();
    fetchClip({m_playback.get(), [this](const QByteArray& clip) { play(clip); }});
}

void Cell1ChatTableViewCell::fetchClip(const Callback<const QByteArray&>& done) const
{
    const std::optional<ChatMessage> message = MRCIM::getMsgById(model()->msgId);
    if (const auto* carried = message ? message->contentAs<VoiceContent>() : nullptr)
        return done(carried->audio);

    const QString source = static_cast<ModelOfMsgCellVoice*>(model())->voiceUrlOrPath.value_or(QString());
    if (!StoredObject::isAddress(source))
        return done(Files::read(source).value_or(QByteArray()));
    Http::send({.url = source}, {m_playback.get(), [done](const HttpReply& reply) {
                                     done(reply.ok() ? *reply.body : QByteArray());
                                 }});
}

void Cell1ChatTableViewCell::play(const QByteArray& clip)
{
    m_player.playAudio(clip);
    if (const AudioPlayer* player = m_player.avPlay()) {
        connect(player, &AudioPlayer::finished, this, &Cell1ChatTableViewCell::stop);
    } else {
        stop();
        StatusOverlay::showError("语音无法播放");
    }
}

void Cell1ChatTableViewCell::stop()
{
    if (AudioPlayer* player = m_player.avPlay(); player && player->isPlaying())
        player->stop();
    m_playback.reset();
    m_waves.stop();
    update();
}

void Cell1ChatTableViewCell::paintBubble(QPainter& painter)
{
    paintBalloon(painter);
    painter.setPen(textColor());
    painter.setFont(Fonts::system(Fonts::bodySize));
    const QRect frame =
        isMine() ? body().adjusted(0, 0, -lengthInset, 0) : body().adjusted(lengthInset, 0, 0, 0);
    painter.drawText(frame, Qt::AlignVCenter | (isMine() ? Qt::AlignRight : Qt::AlignLeft), m_length);
    paintWaves(painter);
}

void Cell1ChatTableViewCell::paintWaves(QPainter& painter) const
{
    const QRectF frame(body());
    painter.translate(isMine() ? frame.right() - waveInset : frame.left() + waveInset, frame.center().y());
    painter.scale(isMine() ? -1 : 1, 1);
    painter.setPen(
        QPen(isMine() || isPlaying() ? Theme::accent : textColor(), 1.5, Qt::SolidLine, Qt::RoundCap));

    constexpr int sixteenths = 16;
    const int shown = isPlaying() ? m_waveStep % waveCount + 1 : waveCount;
    for (int wave = 0; wave < shown; ++wave) {
        const qreal radius = 2 + wave * waveSpacing;
        painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), -waveDegrees / 2 * sixteenths,
                        waveDegrees * sixteenths);
    }
}
