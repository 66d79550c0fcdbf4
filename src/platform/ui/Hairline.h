#pragma once

#include "platform/ui/Theme.h"

#include <QWidget>

/// A line one device pixel thick along the longer side of a frame that is one point thick.
class Hairline : public QWidget {
    Q_OBJECT

public:
    explicit Hairline(QWidget* parent = nullptr);
    Hairline(const QRect& frame, QWidget* parent);

    void setColor(const QColor& color);
    QSize sizeHint() const override { return {1, 1}; }

    /// Paints such a line just inside one edge of a frame.
    static void paint(QPainter& painter, const QRectF& frame, Qt::Edge edge,
                      const QColor& color = Theme::hairline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Theme::hairline;
};
