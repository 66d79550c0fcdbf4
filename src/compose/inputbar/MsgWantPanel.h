#pragma once

#include "platform/list/CollectionView.h"

/// The pages of quick requests. No control of the bar opens it yet, and a tap on a chip does nothing.
class MsgWantPanel : public CollectionView, private CollectionViewDelegate {
    Q_OBJECT

public:
    MsgWantPanel(QSize size, QWidget* parent);

private:
    int numberOfItems(int section) const override;
    QWidget* cellForItem(CollectionView& view, IndexPath indexPath) override;
};
