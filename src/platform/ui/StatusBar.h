#pragma once

#include "platform/core/Timer.h"

#include <QWidget>

/// The time of day, in white, along the top of the window.
class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Timer m_nextMinute;
};
