#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>

#include <optional>

/// Square thumbnails, made in the background. What was asked for last comes first, and old wishes are
/// forgotten, so that a fling through thousands of photos leaves no queue behind.
class PhotoThumbnails : public QObject {
    Q_OBJECT

public:
    PhotoThumbnails(int side, QObject* parent);

    /// In points.
    int side() const { return m_side; }
    /// None while it is being made; a null picture when the file is no picture.
    std::optional<QImage> of(const QString& asset);

signals:
    void loaded(const QString& asset);

private:
    void loadWanted();
    void keep(const QString& asset, const QImage& thumbnail);

    int m_side;
    QCache<QString, QImage> m_cache;
    QStringList m_wanted;
    QSet<QString> m_loading;
};
