#include "platform/list/RowTransition.h"

#include "platform/ui/Animation.h"

#include <QLabel>

namespace {

constexpr int milliseconds = 280;
constexpr int driftDistance = 24;

int driftOf(RowAnimation animation)
{
    if (animation == RowAnimation::Fade)
        return 0;
    return animation == RowAnimation::Top ? -driftDistance : driftDistance;
}

void setOpacity(QWidget* widget, double opacity)
{
    if (widget)
        setAlpha(widget, opacity);
}

} // namespace

RowTransition::RowTransition(RowAnimation animation, IndexPath first, int inserted, int gained)
    : m_first(first)
    , m_below{first.section, first.row + inserted}
    , m_gained(gained)
    , m_drift(driftOf(animation))
{
    setStartValue(0.0);
    setEndValue(1.0);
    setDuration(milliseconds);
    setEasingCurve(QEasingCurve::OutCubic);
}

RowTransition::~RowTransition()
{
    for (const Picture& picture : m_leaving)
        delete picture.widget;
    for (QWidget* cell : m_arriving) {
        if (cell)
            cell->setGraphicsEffect(nullptr);
    }
}

void RowTransition::fadeOut(QWidget* cell)
{
    QPixmap pixmap(cell->size() * cell->devicePixelRatioF());
    pixmap.setDevicePixelRatio(cell->devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    cell->render(&pixmap, {}, {}, QWidget::DrawChildren);

    auto* picture = new QLabel(cell->parentWidget());
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(pixmap);
    picture->setGeometry(cell->geometry());
    picture->lower();
    picture->show();
    m_leaving.push_back({picture, cell->y()});
}

void RowTransition::adopt(QWidget* cell, IndexPath path)
{
    if (path < m_first || path >= m_below)
        return;
    setOpacity(cell, progress());
    m_arriving.emplace_back(cell);
}

int RowTransition::displacement(IndexPath path) const
{
    if (path < m_first)
        return 0;
    return path < m_below ? qRound(m_drift * (1 - progress())) : displacementBelow();
}

int RowTransition::displacementBelow() const
{
    return qRound(-m_gained * (1 - progress()));
}

void RowTransition::updateCurrentValue(const QVariant& value)
{
    const double progress = value.toDouble();
    for (QWidget* cell : m_arriving)
        setOpacity(cell, progress);
    for (const auto& [widget, top] : m_leaving) {
        setOpacity(widget, 1 - progress);
        if (widget)
            widget->move(0, top + qRound(m_drift * progress));
    }
}
