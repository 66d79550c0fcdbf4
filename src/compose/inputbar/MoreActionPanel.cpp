#include "compose/inputbar/MoreActionPanel.h"

#include "compose/inputbar/ColCell2InputVc.h"
#include "compose/inputbar/InputBarStyle.h"
#include "platform/list/ColumnLayout.h"

#include <array>

namespace {

constexpr qreal columnsOfPage = 4;
/// A tile, and a blank cell under it.
constexpr int cellsOfColumn = 2;
constexpr qreal heightOfClvOfMoreAction = 200;
constexpr qreal tileHeight = heightOfClvOfMoreAction / 2.2;

struct Tile {
    const char* title;
    const char* imageName;
    void (MoreActionPanel::*tapped)();
};

constexpr std::array tiles{
    Tile{"相册", "photo", &MoreActionPanel::albumTapped},
    Tile{"拍照", "camera", &MoreActionPanel::cameraTapped},
    Tile{"发送地址", "icon地址", &MoreActionPanel::addressTapped},
};

} // namespace

MoreActionPanel::MoreActionPanel(QSize size, QWidget* parent)
    : CollectionView(parent)
{
    setObjectName("clvOfMoreAction");
    setGeometry(QRect({}, size).adjusted(0, InputBarStyle::clvOfKeyBoardNSLayoutConstraintToT, 0, 0));
    const QSizeF tileSize(width() / columnsOfPage, tileHeight);
    setContent(this, std::make_unique<ColumnLayout>(tiles.size(), cellsOfColumn, tileSize, height()));
}

int MoreActionPanel::numberOfSections() const
{
    return tiles.size();
}

int MoreActionPanel::numberOfItems(int) const
{
    return cellsOfColumn;
}

QWidget* MoreActionPanel::cellForItem(CollectionView& view, IndexPath indexPath)
{
    const Tile tile = indexPath.row == 0 ? tiles.at(indexPath.section) : Tile{};
    auto* cell = view.dequeue<ColCell2InputVc>();
    cell->showTile(tile.title, tile.imageName);
    return cell;
}

void MoreActionPanel::didSelectItem(IndexPath indexPath)
{
    emit(this->*tiles.at(indexPath.section).tapped)();
}
