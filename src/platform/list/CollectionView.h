#pragma once

#include "platform/list/CollectionViewDelegate.h"
#include "platform/list/CollectionViewLayout.h"
#include "platform/ui/Panel.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>

class QVariantAnimation;

/// Items on pages that lie side by side and are turned by a drag or the wheel.
/// It has widgets, all of one class, only for the items on screen, and makes none before it is shown.
class CollectionView : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    /// Needed before it is shown.
    void setContent(CollectionViewDelegate* delegate, std::unique_ptr<CollectionViewLayout> layout);
    void reloadData();

    /// A spare cell, or a new one.
    template <std::derived_from<QWidget> Cell>
    Cell* dequeue()
    {
        return m_spares.isEmpty() ? new Cell(this) : static_cast<Cell*>(m_spares.takeLast());
    }

    /// The page that it rests on, or is on its way to.
    int currentPage() const { return m_page; }
    int numberOfPages() const;
    void scrollToPage(int page);
    /// Whether a drag may pull it past its ends; it may unless set.
    void setBounces(bool bounces) { m_bounces = bounces; }

signals:
    void didEndDecelerating();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Touch {
        int x = 0;
        int offset = 0; ///< Of the content, when the finger came down.
        std::optional<IndexPath> item;
        bool dragging = false;
    };

    /// In the view's own coordinates.
    QRect frameOf(IndexPath indexPath) const;
    std::optional<IndexPath> itemAt(QPoint position) const;
    void moveTo(int offset);
    void layOutCells();
    void layOutCell(IndexPath indexPath);
    void recycle(QWidget* cell);
    int resisted(int offset) const;

    CollectionViewDelegate* m_delegate = nullptr;
    std::unique_ptr<CollectionViewLayout> m_layout;
    std::map<IndexPath, QWidget*> m_cells;
    QWidgetList m_spares;
    std::optional<Touch> m_touch;
    QPointer<QVariantAnimation> m_turn;
    int m_offset = 0;
    int m_page = 0;
    bool m_bounces = true;
};
