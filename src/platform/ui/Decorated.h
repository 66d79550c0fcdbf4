#pragma once

#include <QColor>
#include <QWidget>

/// A fill with round corners and a border.
struct Decoration {
    QColor background = Qt::transparent;
    QColor borderColor = Qt::transparent;
    qreal borderWidth = 0;
    qreal cornerRadius = 0;

    void paint(QPainter& painter, const QRectF& frame) const;
};

/// Gives a widget class a `Decoration`, which the class paints under its content.
template <typename Widget>
class Decorated : public Widget {
public:
    using Widget::Widget;

    QColor backgroundColor() const { return m_decoration.background; }
    void setBackgroundColor(const QColor& color) { change(m_decoration.background, color); }
    qreal cornerRadius() const { return m_decoration.cornerRadius; }
    void setCornerRadius(qreal radius) { change(m_decoration.cornerRadius, radius); }

    void setBorder(qreal width, const QColor& color)
    {
        change(m_decoration.borderWidth, width);
        change(m_decoration.borderColor, color);
    }

protected:
    const Decoration& decoration() const { return m_decoration; }

private:
    template <typename Value>
    void change(Value& field, const Value& value)
    {
        field = value;
        this->update();
    }

    Decoration m_decoration;
};
