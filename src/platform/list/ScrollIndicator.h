#pragma once

#include "platform/core/Timer.h"

#include <QWidget>

/// The thin bar at the right edge of a `ScrollView` that shows while the member scrolls.
class ScrollIndicator : public QWidget {
public:
    explicit ScrollIndicator(QWidget* parent);

    /// Shows the position for a moment.
    void flash(double offset, int contentHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Timer m_linger;
};
