#pragma once

#include "messaging/model/MMsgBasic.h"

#include <QImage>

struct MMsgLocation : MMsgBasic {
    QString fullImgUrlOrPath;
    QImage thumbnailImage; ///< The snapshot of the map.
    QString nameLoaction;

    MMsgLocation& initMMsgLocation(const QString& name, const QImage& snapshot, const QString& fullUrlOrPath,
                                   const MMsgBasic& common)
    {
        thumbnailImage = snapshot;
        nameLoaction = name;
        fullImgUrlOrPath = fullUrlOrPath;
        initCommon(common);
        return *this;
    }
};
