#pragma once

#include "messaging/transcript/ModelOfMsgCellBasic.h"

class ModelOfMsgCellTxt : public ModelOfMsgCellBasic {
public:
    QString txt;

    ModelOfMsgCellTxt& initModelOfMsgCellTxt(const QString& text, const ModelOfMsgCellBasic& base)
    {
        txt = text;
        initBasicCellByAModelOfMsgCellBasic(base);
        return *this;
    }
};
