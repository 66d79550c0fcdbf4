#pragma once

#include "platform/ui/Decorated.h"

#include <QLabel>

/// Plain text, never HTML. One line ends in an ellipsis where it does not fit; `setWordWrap` gives more.
class Label : public Decorated<QLabel> {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& text, int fontSize, const QColor& color, QWidget* parent);

    void setFontSize(int points);
    void setBold(bool bold);
    QColor textColor() const;
    void setTextColor(const QColor& color);
    /// Makes one line smaller, down to this size, before it is cut.
    void setMinimumFontSize(int points);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fittedFont(const QString& line) const;

    int m_minimumFontSize = 0;
};
