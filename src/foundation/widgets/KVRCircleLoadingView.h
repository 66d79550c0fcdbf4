#pragma once

#include <QVariantAnimation>
#include <QWidget>

/// An activity indicator: an arc that turns.
class KVRCircleLoadingView : public QWidget {
    Q_OBJECT

public:
    explicit KVRCircleLoadingView(QWidget* parent = nullptr);

    double lineWidth = 0; ///< 0 is 1 point.
    QColor lineColor;     ///< Blue unless set.

    void startAnimation();
    /// Fades the arc out.
    void stopAnimation();
    bool isAnimating() const { return m_isAnimating; }

    /// The arc's length, as a fraction of 330 degrees.
    double angel() const { return m_angel; }
    void setAngel(double angel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startRotateAnimation();
    void stopRotateAnimation();
    void fadeTo(double opacity);

    QVariantAnimation m_rotation;
    QVariantAnimation m_fade;
    double m_opacity = 1;
    double m_angel = 0;
    bool m_isAnimating = false;
};
