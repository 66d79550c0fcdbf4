#pragma once

#include "platform/core/Clock.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <deque>

class ScrollView;

/// Makes a finger of the mouse. It sees every press before the pressed control does, and once the press
/// has become a vertical drag it takes it away from that control and gives it to the enclosing `ScrollView`.
class ScrollGesture : public QObject {
public:
    /// How far a finger may move and still be a tap.
    static constexpr int slop = 8;

    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample {
        Clock::Duration time;
        double y;
    };

    using QObject::QObject;
    void press(QWidget* widget, const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();
    void takeFromPressedControl();
    double velocity() const;

    QPointer<ScrollView> m_view;
    QPointer<QWidget> m_pressed;
    QPointF m_origin;
    std::deque<Sample> m_samples;
    bool m_dragging = false;
    bool m_claimed = false; ///< The controls hear no more of this press.
    bool m_cancelling = false;
};
