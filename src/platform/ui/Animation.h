#pragma once

#include "platform/core/Clock.h"

#include <QVariantAnimation>
#include <QWidget>

/// Calls `step` with an eased fraction from 0 to 1, then `done`. The animation dies with its owner and
/// deletes itself when it ends or is stopped; a stopped one does not call `done`.
QVariantAnimation* animate(QObject* owner, Clock::Duration duration, const std::function<void(qreal)>& step,
                           const Callback<>& done = {});

/// Moves the view to the frame, replacing an earlier move of the same view.
void animateFrame(QWidget* view, const QRect& frame, Clock::Duration duration, const Callback<>& done = {});
/// Fades the view to the opacity, replacing an earlier fade of the same view.
void animateAlpha(QWidget* view, qreal alpha, Clock::Duration duration, const Callback<>& done = {});

/// The opacity of a view together with its children.
void setAlpha(QWidget* view, qreal alpha);
qreal alphaOf(const QWidget* view);
