#pragma once

#include "platform/list/TableView.h"

#include <QStringList>

#include <optional>

class PhotoThumbnails;

/// Rows of photos, as many to a row as fit on the screen.
class PhotoGrid : public TableView, private TableViewDelegate {
    Q_OBJECT

public:
    PhotoGrid(PhotoThumbnails* thumbnails, QWidget* parent);

    void setAssets(const QStringList& assets);
    /// From now on every photo has a ring, and these have their number in it.
    void showSelection(const QStringList& selection);

signals:
    void photoTapped(const QString& asset);

private:
    class Row;

    int numberOfRows(int section) const override;
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<int> ordinalOf(const QString& asset) const;

    PhotoThumbnails* m_thumbnails;
    int m_columns;
    QStringList m_assets;
    std::optional<QStringList> m_selection;
};
