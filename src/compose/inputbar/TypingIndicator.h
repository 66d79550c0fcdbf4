#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/ImageView.h"

/// The pencil that keeps writing beside the hint. It is hidden while it does not run.
class TypingIndicator : public ImageView {
    Q_OBJECT

public:
    explicit TypingIndicator(QWidget* parent);

    bool isAnimating() const { return m_frames.isActive(); }
    void setAnimating(bool animating);

private:
    void showFrame(int frame);

    Timer m_frames;
    int m_frame = 0;
};
