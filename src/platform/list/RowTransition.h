#pragma once

#include "platform/list/IndexPath.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <vector>

/// The side from which inserted rows come, and to which deleted rows go.
enum class RowAnimation { None, Fade, Top, Bottom };

/// One change of a table's rows as it plays: old rows fade out, new ones fade in, and those below slide.
class RowTransition : public QVariantAnimation {
public:
    /// `inserted` rows now stand at `first`, and what follows them has moved down by `gained`.
    RowTransition(RowAnimation animation, IndexPath first, int inserted, int gained);
    ~RowTransition() override;

    /// Leaves a picture of the cell in its place.
    void fadeOut(QWidget* cell);
    /// Fades the cell in if its row is one of the new ones.
    void adopt(QWidget* cell, IndexPath path);
    /// How far from its final place the row is at this moment.
    int displacement(IndexPath path) const;
    int displacementBelow() const;

protected:
    void updateCurrentValue(const QVariant& value) override;

private:
    struct Picture {
        QPointer<QWidget> widget;
        int top;
    };

    double progress() const { return currentValue().toDouble(); }

    IndexPath m_first;
    IndexPath m_below;
    int m_gained;
    int m_drift;
    std::vector<Picture> m_leaving;
    std::vector<QPointer<QWidget>> m_arriving;
};
