#include "platform/picker/PhotoGrid.h"

#include "platform/picker/PhotoThumbnails.h"
#include "platform/picker/PhotoTile.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int rowGap = 2;

} // namespace

class PhotoGrid::Row : public TableViewCell {
public:
    explicit Row(PhotoGrid* grid)
    {
        const int side = grid->m_thumbnails->side();
        const qreal gap = qreal(Screen::width() - grid->m_columns * side) / (grid->m_columns + 1);
        for (int column = 0; column < grid->m_columns; ++column) {
            auto* tile = new PhotoTile(grid->m_thumbnails, this);
            tile->setGeometry(qRound(gap + column * (side + gap)), rowGap, side, side);
            connect(tile, &PhotoTile::clicked, grid, [grid, tile] { emit grid->photoTapped(tile->asset()); });
            tiles.append(tile);
        }
    }

    QList<PhotoTile*> tiles;
};

PhotoGrid::PhotoGrid(PhotoThumbnails* thumbnails, QWidget* parent)
    : TableView(parent)
    , m_thumbnails(thumbnails)
    , m_columns(std::max(1, Screen::width() / thumbnails->side()))
{
    setDelegate(this);
}

void PhotoGrid::setAssets(const QStringList& assets)
{
    m_assets = assets;
    reloadData();
    setContentOffset(0);
}

void PhotoGrid::showSelection(const QStringList& selection)
{
    m_selection = selection;
    for (auto* tile : findChildren<PhotoTile*>())
        tile->setOrdinal(ordinalOf(tile->asset()));
}

int PhotoGrid::numberOfRows(int) const
{
    return int(m_assets.size() + m_columns - 1) / m_columns;
}

int PhotoGrid::heightForRow(IndexPath) const
{
    return rowGap + m_thumbnails->side();
}

TableViewCell* PhotoGrid::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* row = table.dequeue<Row>({}, this);
    int index = indexPath.row * m_columns;
    for (PhotoTile* tile : std::as_const(row->tiles)) {
        tile->setAsset(m_assets.value(index++));
        tile->setOrdinal(ordinalOf(tile->asset()));
        tile->setHidden(tile->asset().isEmpty());
    }
    return row;
}

std::optional<int> PhotoGrid::ordinalOf(const QString& asset) const
{
    return m_selection ? std::optional(int(m_selection->indexOf(asset)) + 1) : std::nullopt;
}
