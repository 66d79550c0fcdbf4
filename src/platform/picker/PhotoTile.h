#pragma once

#include <QAbstractButton>

#include <optional>

class PhotoThumbnails;

/// One photo of the library. Its object name is "photo:" and the name of its file.
class PhotoTile : public QAbstractButton {
    Q_OBJECT

public:
    PhotoTile(PhotoThumbnails* thumbnails, QWidget* parent);

    QString asset() const { return m_asset; }
    void setAsset(const QString& asset);
    /// Its place in the selection, from 1; 0 shows an empty ring, and none no ring.
    void setOrdinal(std::optional<int> ordinal);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRing(QPainter& painter) const;

    PhotoThumbnails* m_thumbnails;
    QString m_asset;
    std::optional<int> m_ordinal;
};
