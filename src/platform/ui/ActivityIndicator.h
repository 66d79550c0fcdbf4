#pragma once

#include "platform/core/Timer.h"

#include <QWidget>

/// A spinner in the middle of its frame. It is hidden while stopped, and lets every touch through.
class ActivityIndicator : public QWidget {
    Q_OBJECT

public:
    enum class Style {
        Gray,
        White,
        WhiteLarge,
        WhiteLargeOnPlate, ///< On a dark plate, so that it shows over any screen.
    };

    ActivityIndicator(Style style, QWidget* parent);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter() const;
    QRect drawnFrame() const;
    void turn();

    Style m_style;
    Timer m_ticks;
    int m_leadingSpoke = 0;
    bool m_animating = false;
};
