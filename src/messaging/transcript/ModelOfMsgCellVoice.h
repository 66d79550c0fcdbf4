#pragma once

#include "messaging/transcript/ModelOfMsgCellBasic.h"

class ModelOfMsgCellVoice : public ModelOfMsgCellBasic {
public:
    QString txt;
    std::optional<QString> voiceUrlOrPath;
    std::optional<float> timeVoice; ///< In seconds.

    ModelOfMsgCellVoice& initModelOfMsgCellVoice(const ModelOfMsgCellBasic& base, float seconds,
                                                 const QString& urlOrPath, const QString& label)
    {
        txt = label;
        timeVoice = seconds;
        voiceUrlOrPath = urlOrPath;
        initBasicCellByAModelOfMsgCellBasic(base);
        return *this;
    }
};
