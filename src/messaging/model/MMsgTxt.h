#pragma once

#include "messaging/model/MMsgBasic.h"

struct MMsgTxt : MMsgBasic {
    QString txt;

    MMsgTxt& initMMsgTxt(const QString& text, const MMsgBasic& common)
    {
        txt = text;
        initCommon(common);
        return *this;
    }
};
