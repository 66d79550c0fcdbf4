#pragma once

#include "messaging/transcript/ModelOfMsgCellPictured.h"

class ModelOfMsgCellImg : public ModelOfMsgCellPictured {
public:
    ModelOfMsgCellImg& initModelOfMsgCellImg(const QImage& picture, const QString& urlOrPath,
                                             const ModelOfMsgCellBasic& base)
    {
        imgUrlOrPath = urlOrPath;
        img = picture;
        initBasicCellByAModelOfMsgCellBasic(base);
        return *this;
    }
};
