#include "platform/list/ScrollView.h"

#include "platform/list/ScrollGesture.h"
#include "platform/list/ScrollIndicator.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr auto frameInterval = 16ms;

// The milliseconds in which each kind of movement loses two thirds of what is left of it.
constexpr double glideTime = 420;
constexpr double brakeTime = 18;
constexpr double springTime = 80;
constexpr double approachTime = 55;

// Speeds in points per millisecond.
constexpr double restSpeed = 0.02;
constexpr double flingSpeed = 0.25;
constexpr double topSpeed = 6;

constexpr double pullResistance = 0.5;
constexpr double pointsPerWheelUnit = 0.5;
constexpr double longestWheelPull = 1.3 * RefreshControl::extent;
constexpr auto wheelRestTime = 250ms;

double decay(double milliseconds, double time)
{
    return std::exp(-milliseconds / time);
}

int heldOpen(const RefreshControl* control)
{
    return control && control->isRefreshing() ? RefreshControl::extent : 0;
}

} // namespace

ScrollView::ScrollView(QWidget* parent)
    : QWidget(parent)
    , m_viewport(new QWidget(this))
    , m_indicator(new ScrollIndicator(this))
{
    ScrollGesture::install();
}

QWidget* ScrollView::contentView()
{
    if (!m_contentView) {
        m_contentView = new QWidget(m_viewport);
        m_contentView->show();
        ScrollView::layoutContent();
    }
    return m_contentView;
}

void ScrollView::setContentHeight(int height)
{
    changeContent(height, 0);
}

void ScrollView::changeContent(int height, int shift)
{
    const double pastEnd = std::max(0.0, m_offset - endOffset());
    m_contentHeight = height;
    m_offset = std::min(m_offset + shift, endOffset() + pastEnd);
    if (m_target)
        *m_target += shift;
    reportPull();
    layoutAll();
    if (m_offset != inRange(m_offset))
        startMoving();
}

void ScrollView::setContentOffset(int offset, bool animated)
{
    m_velocity = 0;
    m_target.reset();
    if (!animated || m_dragging)
        return moveTo(inRange(offset));
    m_target = offset;
    startMoving();
}

void ScrollView::scrollToBottom(bool animated)
{
    setContentOffset(std::numeric_limits<int>::max(), animated);
}

void ScrollView::ensureVisible(int top, int height, bool animated)
{
    setContentOffset(std::min(top, std::max(contentOffset(), top + height - this->height())), animated);
}

bool ScrollView::isAtBottom() const
{
    return m_target.value_or(m_offset) >= endOffset() - 1;
}

void ScrollView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void ScrollView::setBackgroundView(QWidget* view)
{
    delete m_backgroundView;
    m_backgroundView = view;
    view->setParent(this);
    view->setGeometry(rect());
    view->lower();
    view->show();
}

RefreshControl* ScrollView::setRefreshHeader(const Callback<>& action)
{
    remove(m_header);
    return m_header = attach(RefreshControl::Edge::Top, action);
}

RefreshControl* ScrollView::setLoadMoreFooter(const Callback<>& action)
{
    remove(m_footer);
    return m_footer = attach(RefreshControl::Edge::Bottom, action);
}

RefreshControl* ScrollView::attach(RefreshControl::Edge edge, const Callback<>& action)
{
    auto* control = new RefreshControl(edge, action, this);
    control->setGeometry(0, -RefreshControl::extent, width(), RefreshControl::extent);
    control->show();
    connect(control, &RefreshControl::refreshingChanged, this, [this, control] {
        if (control == m_header && control->isRefreshing() && m_offset <= 0)
            setContentOffset(-RefreshControl::extent, true);
        startMoving();
    });
    return control;
}

void ScrollView::remove(RefreshControl*& control)
{
    if (!control)
        return;
    control->hide();
    control->setObjectName({});
    std::exchange(control, nullptr)->deleteLater();
    startMoving();
}

int ScrollView::endOffset() const
{
    return std::max(0, m_contentHeight - height());
}

double ScrollView::inRange(double offset) const
{
    return std::clamp<double>(offset, -heldOpen(m_header), endOffset() + heldOpen(m_footer));
}

void ScrollView::moveTo(double offset)
{
    const int before = contentOffset();
    m_offset = offset;
    reportPull();
    if (contentOffset() == before)
        return;
    layoutAll();
    emit scrolled();
}

void ScrollView::layoutAll()
{
    constexpr int extent = RefreshControl::extent;
    if (m_header)
        m_header->setGeometry(0, -extent - std::min(0, contentOffset()), width(), extent);
    if (m_footer)
        m_footer->setGeometry(0, height() + std::min(0, endOffset() - contentOffset()), width(), extent);
    layoutContent();
}

void ScrollView::layoutContent()
{
    if (m_contentView)
        m_contentView->setGeometry(0, -contentOffset(), width(), std::max(m_contentHeight, height()));
}

void ScrollView::reportPull()
{
    if (m_header)
        m_header->setPull(m_dragging ? -m_offset : 0);
    if (m_footer)
        m_footer->setPull(m_dragging ? m_offset - endOffset() : 0);
}

bool ScrollView::catchFling()
{
    return std::abs(std::exchange(m_velocity, 0)) > flingSpeed;
}

void ScrollView::beginDrag()
{
    m_frames.stop();
    m_wheelRest.stop();
    m_target.reset();
    m_pressedAt.reset();
    m_dragging = true;
    emit dragBegan();
}

void ScrollView::dragBy(double distance)
{
    const auto stretched = [this](double offset, double factor) {
        return inRange(offset) + (offset - inRange(offset)) * factor;
    };
    const double finger = stretched(m_offset, 1 / pullResistance) + distance;
    moveTo(stretched(finger, pullResistance));
    m_indicator->flash(m_offset, m_contentHeight);
}

void ScrollView::endDrag(double velocity)
{
    m_dragging = false;
    m_velocity = m_offset == inRange(m_offset) ? std::clamp(velocity, -topSpeed, topSpeed) : 0;
    startMoving();
    if (RefreshControl* pulled = m_offset < 0 ? m_header : m_footer)
        pulled->release();
}

void ScrollView::startMoving()
{
    if (m_dragging || m_frames.isActive())
        return;
    m_lastFrame = Clock::elapsed();
    m_frames.startRepeating(frameInterval, {this, &ScrollView::step});
}

void ScrollView::step()
{
    const auto now = Clock::elapsed();
    const auto milliseconds = static_cast<double>((now - std::exchange(m_lastFrame, now)).count());
    if (m_target)
        approachTarget(milliseconds);
    else
        glide(milliseconds);
    if (!m_target && m_velocity == 0 && m_offset == inRange(m_offset))
        m_frames.stop();
}

void ScrollView::approachTarget(double milliseconds)
{
    const double target = inRange(*m_target);
    const double left = (m_offset - target) * decay(milliseconds, approachTime);
    if (std::abs(left) < 1)
        m_target.reset();
    moveTo(m_target ? target + left : target);
}

void ScrollView::glide(double milliseconds)
{
    const double edge = inRange(m_offset);
    const double pastEdge = (m_offset - edge) * decay(milliseconds, springTime);
    const double time = m_offset == edge ? glideTime : brakeTime;
    const double kept = decay(milliseconds, time);
    const double offset = edge + (std::abs(pastEdge) < 0.5 ? 0 : pastEdge) + m_velocity * time * (1 - kept);
    m_velocity = std::abs(m_velocity) < restSpeed ? 0 : m_velocity * kept;

    const double longestBounce = std::max(std::abs(pastEdge), height() / 5.0);
    moveTo(std::clamp(offset, inRange(offset) - longestBounce, inRange(offset) + longestBounce));
    if (m_velocity != 0)
        m_indicator->flash(m_offset, m_contentHeight);
}

// The wheel stops at an end. Turned on from there it pulls, if there is a control to pull, and resting lets
// go.
void ScrollView::wheelEvent(QWheelEvent* event)
{
    const double distance = event->pixelDelta().isNull() ? -event->angleDelta().y() * pointsPerWheelUnit
                                                         : -event->pixelDelta().y();
    if (!m_scrollEnabled || distance == 0)
        return event->ignore();
    if (!m_dragging)
        beginDrag();
    m_wheelRest.startOnce(wheelRestTime, {this, [this] { endDrag(0); }});

    const RefreshControl* control = distance < 0 ? m_header : m_footer;
    const bool atEnd = distance < 0 ? m_offset <= 0 : m_offset >= endOffset();
    if (atEnd && control && !control->isRefreshing())
        moveTo(std::clamp(m_offset + distance * pullResistance, -longestWheelPull,
                          endOffset() + longestWheelPull));
    else
        moveTo(inRange(m_offset + distance));
    m_indicator->flash(m_offset, m_contentHeight);
}

void ScrollView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->pos();
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event)
{
    const auto pressedAt = std::exchange(m_pressedAt, std::nullopt);
    if (pressedAt && (event->pos() - *pressedAt).manhattanLength() <= 2 * ScrollGesture::slop)
        emit tapped(*pressedAt);
}

void ScrollView::paintEvent(QPaintEvent*)
{
    if (m_backgroundColor.alpha() > 0)
        QPainter(this).fillRect(rect(), m_backgroundColor);
}

void ScrollView::resizeEvent(QResizeEvent*)
{
    m_viewport->resize(size());
    if (m_backgroundView)
        m_backgroundView->resize(size());
    if (!m_dragging)
        m_offset = inRange(m_offset);
    layoutAll();
}
