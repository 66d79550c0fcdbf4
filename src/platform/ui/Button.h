#pragma once

#include "platform/ui/Decorated.h"
#include "platform/ui/Theme.h"

#include <QAbstractButton>

/// An image, a title (`setText`) or both. It dims while pressed or disabled and never takes the focus.
class Button : public Decorated<QAbstractButton> {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    Button(const QString& title, QWidget* parent);

    /// The gold button of a screen's main action.
    static Button* primary(const QString& title, QWidget* parent);
    /// A white text for a navigation bar.
    static Button* barItem(const QString& title);

    void setFontSize(int points);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    void setImageName(const QString& name);
    /// Puts the image above the title instead of before it.
    void setImageAbove(bool above);
    void setSpacing(int points);
    /// Where the content lies within `contentsRect`; centred unless set.
    void setContentAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize titleSize() const;
    int gap() const;
    QSize contentSize() const;
    void contentChanged();

    QImage m_image;
    QColor m_titleColor = Theme::text;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_spacing = 6;
    bool m_imageAbove = false;
};
