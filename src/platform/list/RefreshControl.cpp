#include "platform/list/RefreshControl.h"

#include "platform/ui/Fonts.h"

#include <QPainter>

namespace {

constexpr int fontSize = 13;
constexpr int markSize = 14;
constexpr int markGap = 10;
constexpr auto spinFrame = 33ms;
constexpr auto spinTurn = 900ms;

} // namespace

RefreshControl::RefreshControl(Edge edge, const Callback<>& action, QWidget* parent)
    : QWidget(parent)
    , m_edge(edge)
    , m_action(action)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(edge == Edge::Top ? "refreshHeader" : "loadMoreFooter");
    if (edge == Edge::Top)
        setTexts("下拉刷新", "松开刷新", "正在刷新…");
    else
        setTexts("上拉加载更多", "松开加载更多", "正在加载…");
}

void RefreshControl::beginRefreshing()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_spin.startRepeating(spinFrame, {this, [this] { update(); }});
    emit refreshingChanged();
    m_action();
}

void RefreshControl::endRefreshing()
{
    if (!m_refreshing)
        return;
    m_refreshing = false;
    m_spin.stop();
    update();
    emit refreshingChanged();
}

void RefreshControl::setPull(double distance)
{
    const bool armed = distance >= extent;
    if (std::exchange(m_armed, armed) != armed)
        update();
}

void RefreshControl::release()
{
    if (std::exchange(m_armed, false))
        beginRefreshing();
}

void RefreshControl::setTexts(const QString& pull, const QString& release, const QString& refreshing)
{
    m_pullText = pull;
    m_releaseText = release;
    m_refreshingText = refreshing;
    update();
}

QString RefreshControl::text() const
{
    if (m_refreshing)
        return m_refreshingText;
    return m_armed ? m_releaseText : m_pullText;
}

void RefreshControl::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void RefreshControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(Fonts::system(fontSize));

    const int left = (width() - markSize - markGap - painter.fontMetrics().horizontalAdvance(text())) / 2;
    painter.drawText(rect().adjusted(left + markSize + markGap, 0, 0, 0), Qt::AlignVCenter, text());
    painter.translate(left + markSize / 2.0, height() / 2.0);
    if (m_refreshing)
        paintSpinner(painter);
    else
        paintArrow(painter);
}

void RefreshControl::paintArrow(QPainter& painter) const
{
    constexpr double tip = markSize / 2.0;
    if (m_armed == (m_edge == Edge::Top))
        painter.rotate(180);
    painter.drawLine(QPointF(0, -tip), QPointF(0, tip));
    painter.drawPolyline(QPolygonF({{-4.5, tip - 4.5}, {0, tip}, {4.5, tip - 4.5}}));
}

void RefreshControl::paintSpinner(QPainter& painter) const
{
    painter.rotate(360.0 * (Clock::elapsed() % spinTurn) / spinTurn);
    painter.drawArc(QRectF(-markSize / 2.0, -markSize / 2.0, markSize, markSize), 0, 280 * 16);
}
