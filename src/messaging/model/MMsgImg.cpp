#include "messaging/model/MMsgImg.h"

#include "platform/image/ImageCodec.h"

MMsgImg& MMsgImg::initMMsgImg(const QImage& picture, const QString& fullUrlOrPath, const MMsgBasic& common)
{
    if (const QByteArray compressed = ImageCodec::jpeg(picture, 0.0); !compressed.isEmpty())
        thumbnailImage = ImageCodec::decode(compressed);
    fullImgUrlOrPath = fullUrlOrPath;
    initCommon(common);
    return *this;
}
