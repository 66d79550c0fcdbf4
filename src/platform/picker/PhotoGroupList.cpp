#include "platform/picker/PhotoGroupList.h"

#include "platform/picker/PhotoTile.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QBoxLayout>

namespace {

constexpr int rowHeight = 72;
constexpr int posterSide = 56;
constexpr int margin = 15;
constexpr int nameFontSize = 16;
constexpr int countFontSize = 14;

class Row : public TableViewCell {
public:
    explicit Row(PhotoThumbnails* thumbnails)
        : m_poster(new PhotoTile(thumbnails, this))
    {
        setHighlightsOnPress(true);
        m_poster->setFixedSize(posterSide, posterSide);
        m_poster->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(margin, 0, margin, 0);
        layout->setSpacing(margin);
        layout->addWidget(m_poster);
        layout->addWidget(m_name, 1);
        layout->addWidget(m_count);
    }

    void fill(const PhotoGroup& group)
    {
        m_poster->setAsset(group.assets.first());
        m_name->setText(group.name);
        m_count->setText(QString::number(group.assets.size()));
    }

private:
    PhotoTile* m_poster;
    Label* m_name = new Label({}, nameFontSize, Theme::text, this);
    Label* m_count = new Label({}, countFontSize, Theme::secondaryText, this);
};

} // namespace

PhotoGroupList::PhotoGroupList(QList<PhotoGroup> groups, PhotoThumbnails* thumbnails, QWidget* parent)
    : TableView(parent)
    , m_groups(std::move(groups))
    , m_thumbnails(thumbnails)
{
    setBackgroundColor(Theme::surface);
    setSeparator(Theme::hairline, margin);
    setDelegate(this);
}

int PhotoGroupList::heightForRow(IndexPath) const
{
    return rowHeight;
}

TableViewCell* PhotoGroupList::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* row = table.dequeue<Row>({}, m_thumbnails);
    row->fill(m_groups.at(indexPath.row));
    return row;
}
