#pragma once

#include "messaging/transcript/ModelOfMsgCellPictured.h"

class ModelOfMsgCellLocation : public ModelOfMsgCellPictured {
public:
    std::optional<QString> nameLocation;

    ModelOfMsgCellLocation& initModelOfMsgCellLocation(const QImage& snapshot, const QString& name,
                                                       const QString& urlOrPath,
                                                       const ModelOfMsgCellBasic& base)
    {
        imgUrlOrPath = urlOrPath;
        img = snapshot;
        nameLocation = name;
        initBasicCellByAModelOfMsgCellBasic(base);
        return *this;
    }
};
