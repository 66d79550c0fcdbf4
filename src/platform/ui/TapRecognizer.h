#pragma once

#include "platform/core/Callback.h"

#include <QPoint>

#include <optional>

class QWidget;

/// Reports a tap on a view, or on a child of it that does not take the tap itself. The view owns it.
class TapRecognizer : public QObject {
public:
    static void attach(QWidget* view, const Callback<>& tapped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TapRecognizer(QWidget* view, Callback<> tapped);

    Callback<> m_tapped;
    std::optional<QPointF> m_pressedAt;
};
