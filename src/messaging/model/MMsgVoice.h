#pragma once

#include "messaging/model/MMsgBasic.h"

struct MMsgVoice : MMsgBasic {
    QString txt;
    float timeVoice = 0; ///< In seconds.
    QString voiceUrlOrPath;

    MMsgVoice& initMMsgVoice(const QString& urlOrPath, const MMsgBasic& common, float seconds)
    {
        timeVoice = seconds;
        voiceUrlOrPath = urlOrPath;
        initCommon(common);
        return *this;
    }
};
