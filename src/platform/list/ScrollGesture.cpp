#include "platform/list/ScrollGesture.h"

#include "platform/list/ScrollView.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

constexpr auto velocityWindow = 100ms;
constexpr auto shortestFlick = 12ms;
constexpr QPointF farAway(-10000, -10000);

ScrollView* enclosingScrollView(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<ScrollView*>(widget); view && view->isScrollEnabled())
            return view;
    }
    return nullptr;
}

} // namespace

void ScrollGesture::install()
{
    static QPointer<ScrollGesture> gesture;
    if (gesture)
        return;
    gesture = new ScrollGesture(qApp);
    qApp->installEventFilter(gesture);
}

// Moves and releases are also taken from the window, as the pressed row may be gone by then.
bool ScrollGesture::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type < QEvent::MouseButtonPress || type > QEvent::MouseMove || m_cancelling)
        return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove) {
        if (!(mouse.buttons() & Qt::LeftButton))
            return false;
        move(mouse);
    } else if (mouse.button() != Qt::LeftButton) {
        return false;
    } else if (type == QEvent::MouseButtonRelease) {
        release();
    } else if (watched->isWidgetType()) {
        press(static_cast<QWidget*>(watched), mouse);
    }
    return m_claimed && watched->isWidgetType();
}

void ScrollGesture::press(QWidget* widget, const QMouseEvent& event)
{
    const bool passedUp =
        m_view && m_pressed && m_origin == event.globalPosition() && widget->isAncestorOf(m_pressed);
    if (passedUp)
        return;
    release();
    m_view = enclosingScrollView(widget);
    m_pressed = widget;
    m_origin = event.globalPosition();
    m_samples = {{Clock::elapsed(), m_origin.y()}};
    m_claimed = m_view && m_view->catchFling();
}

void ScrollGesture::move(const QMouseEvent& event)
{
    if (!m_view)
        return;
    const QPointF position = event.globalPosition();
    if (!m_dragging) {
        const QPointF way = position - m_origin;
        if (qAbs(way.y()) <= slop || qAbs(way.y()) < qAbs(way.x()))
            return;
        m_dragging = true;
        takeFromPressedControl();
        if (m_view)
            m_view->beginDrag();
    }
    const double distance = m_samples.back().y - position.y();
    m_samples.push_back({Clock::elapsed(), position.y()});
    while (m_samples.back().time - m_samples.front().time > velocityWindow)
        m_samples.pop_front();
    if (m_view)
        m_view->dragBy(distance);
}

void ScrollGesture::release()
{
    const QPointer<ScrollView> view = std::exchange(m_view, nullptr);
    if (std::exchange(m_dragging, false) && view)
        view->endDrag(velocity());
}

// To a control, a release far outside it is a press that came to nothing.
void ScrollGesture::takeFromPressedControl()
{
    if (std::exchange(m_claimed, true) || !m_pressed)
        return;
    const QScopedValueRollback cancelling(m_cancelling, true);
    QMouseEvent release(QEvent::MouseButtonRelease, farAway, m_pressed->mapToGlobal(farAway), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_pressed, &release);
}

double ScrollGesture::velocity() const
{
    const auto span = Clock::elapsed() - m_samples.front().time;
    const bool rested = Clock::elapsed() - m_samples.back().time > velocityWindow;
    if (rested || span < shortestFlick)
        return 0;
    return (m_samples.front().y - m_samples.back().y) / static_cast<double>(span.count());
}
