#pragma once

#include "messaging/model/MMsgBasic.h"

#include <QImage>

struct MMsgImg : MMsgBasic {
    QString fullImgUrlOrPath;
    QImage thumbnailImage;

    /// The thumbnail is the picture after the strongest JPEG compression, made at once: give a small one.
    MMsgImg& initMMsgImg(const QImage& picture, const QString& fullUrlOrPath, const MMsgBasic& common);
};
