#include "foundation/widgets/KVRCircleLoadingView.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr double arcStartDegrees = 120;
constexpr double wholeArcDegrees = 330;
constexpr double turningAngel = std::numbers::pi / 6;
constexpr double degreesPerCycle = 11 * 360;
constexpr int cycleMilliseconds = 900;
constexpr int fadeMilliseconds = 300;

} // namespace

KVRCircleLoadingView::KVRCircleLoadingView(QWidget* parent)
    : QWidget(parent)
{
    m_rotation.setStartValue(0.0);
    m_rotation.setEndValue(degreesPerCycle);
    m_rotation.setDuration(cycleMilliseconds);
    m_rotation.setLoopCount(-1);
    m_fade.setDuration(fadeMilliseconds);
    connect(&m_rotation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& opacity) { m_opacity = opacity.toDouble(); });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_isAnimating)
            return;
        m_rotation.stop();
        setAngel(0);
    });
}

void KVRCircleLoadingView::startAnimation()
{
    m_isAnimating = true;
    setAngel(turningAngel);
    startRotateAnimation();
}

void KVRCircleLoadingView::stopAnimation()
{
    m_isAnimating = false;
    stopRotateAnimation();
}

void KVRCircleLoadingView::startRotateAnimation()
{
    m_rotation.stop();
    m_rotation.start();
    fadeTo(1);
}

void KVRCircleLoadingView::stopRotateAnimation()
{
    fadeTo(0);
}

void KVRCircleLoadingView::fadeTo(double opacity)
{
    m_fade.stop();
    m_fade.setKeyValues({{0, m_opacity}, {1, opacity}});
    m_fade.start();
}

void KVRCircleLoadingView::setAngel(double angel)
{
    m_angel = std::max(0.0, angel);
    update();
}

void KVRCircleLoadingView::paintEvent(QPaintEvent*)
{
    const double thickness = lineWidth == 0 ? 1 : lineWidth;
    const double radius = width() / 2.0 - thickness;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(QPen(lineColor.isValid() ? lineColor : Qt::blue, thickness, Qt::SolidLine, Qt::FlatCap));
    painter.translate(QRectF(rect()).center());
    painter.rotate(arcStartDegrees + m_rotation.currentValue().toDouble());
    painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), 0,
                    qRound(-m_angel * wholeArcDegrees * 16));
}
