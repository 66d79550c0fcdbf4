#pragma once

#include "platform/core/Timer.h"
#include "platform/list/RefreshControl.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ScrollIndicator;

/// Scrolls vertically as a phone does: by dragging anywhere, with momentum and a bounce, and by the wheel.
///
///     auto* scroll = new ScrollView(this);
///     auto* label = new Label(scroll->contentView());
///     scroll->setContentHeight(900);
class ScrollView : public QWidget {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* parent = nullptr);

    /// The parent of what scrolls: as wide as this view and as high as the content.
    QWidget* contentView();
    int contentHeight() const { return m_contentHeight; }
    void setContentHeight(int height);

    /// How far the content has moved up; out of range while it is pulled past an end.
    int contentOffset() const { return qRound(m_offset); }
    void setContentOffset(int offset, bool animated = false);
    void scrollToBottom(bool animated = false);
    /// Scrolls as little as shows this span of the content.
    void ensureVisible(int top, int height, bool animated = false);
    /// Also true on the way there.
    bool isAtBottom() const;
    bool isDragging() const { return m_dragging; }
    /// Whether it is still gliding or springing back.
    bool isMoving() const { return m_frames.isActive() || m_wheelRest.isActive(); }

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    /// Transparent unless set.
    void setBackgroundColor(const QColor& color);
    /// Takes over a view that fills the background and does not scroll.
    void setBackgroundView(QWidget* view);

    /// The action runs when the member pulls past that end; it ends with the control's `endRefreshing`.
    RefreshControl* setRefreshHeader(const Callback<>& action);
    RefreshControl* setLoadMoreFooter(const Callback<>& action);
    RefreshControl* refreshHeader() const { return m_header; }
    RefreshControl* loadMoreFooter() const { return m_footer; }
    void removeRefreshHeader() { remove(m_header); }
    void removeLoadMoreFooter() { remove(m_footer); }

signals:
    /// The member began to scroll, by dragging or by the wheel.
    void dragBegan();
    void scrolled();
    /// A tap that no control inside took.
    void tapped(QPoint position);

protected:
    /// Holds what scrolls, above the background and below the indicator.
    QWidget* viewport() const { return m_viewport; }
    /// Places the content for the present offset and size.
    virtual void layoutContent();
    /// The content changed its height, and what is on screen now lies `shift` points further down in it.
    void changeContent(int height, int shift);
    /// The press that is under way has had its effect, and its release is no tap.
    void cancelTap() { m_pressedAt.reset(); }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class ScrollGesture;

    /// Stops a glide; true when it was fast enough that the touch meant nothing else.
    bool catchFling();
    void beginDrag();
    void dragBy(double distance);
    void endDrag(double velocity);

    int endOffset() const;
    double inRange(double offset) const;
    void moveTo(double offset);
    void layoutAll();
    void reportPull();
    void startMoving();
    void step();
    void approachTarget(double milliseconds);
    void glide(double milliseconds);
    RefreshControl* attach(RefreshControl::Edge edge, const Callback<>& action);
    void remove(RefreshControl*& control);

    QWidget* m_viewport;
    ScrollIndicator* m_indicator;
    QWidget* m_contentView = nullptr;
    QPointer<QWidget> m_backgroundView;
    RefreshControl* m_header = nullptr;
    RefreshControl* m_footer = nullptr;
    QColor m_backgroundColor = Qt::transparent;
    int m_contentHeight = 0;
    double m_offset = 0;
    double m_velocity = 0; ///< Points per millisecond.
    std::optional<double> m_target;
    std::optional<QPoint> m_pressedAt;
    Timer m_frames;
    Timer m_wheelRest;
    Clock::Duration m_lastFrame{};
    bool m_dragging = false;
    bool m_scrollEnabled = true;
};
