#pragma once

#include "shell/notices/CardListCell.h"
#include "shell/notices/ZQInformModel.h"

/// A notice card with sample texts, whichever notice it is given. No screen uses it.
class ZQInformCell : public CardListCell {
public:
    using CardListCell::CardListCell;

    void setModel(const ZQInformModel&)
    {
        CardListCell::setModel({.title = "3333", .created = "2222", .brief = "111"});
    }
};
