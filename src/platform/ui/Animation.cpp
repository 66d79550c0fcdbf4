#include "platform/ui/Animation.h"

#include <QGraphicsOpacityEffect>

#include <cmath>

namespace {

void animateAlone(QWidget* view, const QString& name, Clock::Duration duration,
                  const std::function<void(qreal)>& step, const Callback<>& done)
{
    for (auto* earlier : view->findChildren<QVariantAnimation*>(name, Qt::FindDirectChildrenOnly))
        earlier->stop();
    animate(view, duration, step, done)->setObjectName(name);
}

} // namespace

QVariantAnimation* animate(QObject* owner, Clock::Duration duration, const std::function<void(qreal)>& step,
                           const Callback<>& done)
{
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(static_cast<int>(duration.count()));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step](const QVariant& fraction) { step(fraction.toReal()); });
    QObject::connect(animation, &QVariantAnimation::finished, owner, done);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void animateFrame(QWidget* view, const QRect& frame, Clock::Duration duration, const Callback<>& done)
{
    const auto step = [view, from = view->geometry(), frame](qreal fraction) {
        const auto between = [fraction](int a, int b) { return qRound(a + (b - a) * fraction); };
        view->setGeometry(between(from.x(), frame.x()), between(from.y(), frame.y()),
                          between(from.width(), frame.width()), between(from.height(), frame.height()));
    };
    animateAlone(view, "frameAnimation", duration, step, done);
}

void animateAlpha(QWidget* view, qreal alpha, Clock::Duration duration, const Callback<>& done)
{
    const auto step = [view, from = alphaOf(view), alpha](qreal fraction) {
        setAlpha(view, std::lerp(from, alpha, fraction));
    };
    animateAlone(view, "alphaAnimation", duration, step, done);
}

void setAlpha(QWidget* view, qreal alpha)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
    effect->setEnabled(alpha < 1);
}

qreal alphaOf(const QWidget* view)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(view->graphicsEffect());
    return effect ? effect->opacity() : 1;
}
