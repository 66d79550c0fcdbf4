#pragma once

#include "platform/list/TableView.h"
#include "platform/picker/PhotoLibrary.h"

class PhotoThumbnails;

/// The groups of the library, each with its newest photo and its count.
class PhotoGroupList : public TableView, private TableViewDelegate {
    Q_OBJECT

public:
    PhotoGroupList(QList<PhotoGroup> groups, PhotoThumbnails* thumbnails, QWidget* parent);

signals:
    void groupChosen(const PhotoGroup& group);

private:
    int numberOfRows(int) const override { return int(m_groups.size()); }
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override { emit groupChosen(m_groups.at(indexPath.row)); }

    QList<PhotoGroup> m_groups;
    PhotoThumbnails* m_thumbnails;
};
