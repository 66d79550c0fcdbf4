#include "platform/ui/TapRecognizer.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int allowedMovement = 10;

} // namespace

void TapRecognizer::attach(QWidget* view, const Callback<>& tapped)
{
    view->installEventFilter(new TapRecognizer(view, tapped));
}

TapRecognizer::TapRecognizer(QWidget* view, Callback<> tapped)
    : QObject(view)
    , m_tapped(std::move(tapped))
{
}

bool TapRecognizer::eventFilter(QObject*, QEvent* event)
{
    // The second press of a double click is no tap. As its release ends here, no view behind may begin one.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    const bool pressed = event->type() == QEvent::MouseButtonPress;
    if (!pressed && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;

    const QPointF point = mouse->globalPosition();
    const auto start = std::exchange(m_pressedAt, pressed ? std::optional(point) : std::nullopt);
    if (!pressed && start && (point - *start).manhattanLength() <= allowedMovement)
        m_tapped();
    return true;
}
