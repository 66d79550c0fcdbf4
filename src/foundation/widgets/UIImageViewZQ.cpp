#include "foundation/widgets/UIImageViewZQ.h"

#include <QPainter>

namespace {

constexpr double lineWidth = 0.5;
constexpr double dashLength = 3;

class DashedBorder : public QWidget {
public:
    explicit DashedBorder(const QColor& color)
        : m_pen(color, lineWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pen.setDashPattern({dashLength / lineWidth, dashLength / lineWidth});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_pen);
        painter.drawRect(QRectF(rect()) - (QMarginsF() + lineWidth / 2));
    }

private:
    QPen m_pen;
};

} // namespace

std::unique_ptr<QWidget> UIImageViewZQ::addDashedBorderWithColor(const QColor& color, const QSize& size)
{
    auto border = std::make_unique<DashedBorder>(color);
    border->resize(size);
    return border;
}
