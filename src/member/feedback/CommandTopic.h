#pragma once

#include "member/feedback/ZQComModel.h"

#include <QList>

/// A complaint or suggestion.
struct CommandTopic : ZQComModel {
    bool reply = false; ///< It has replies, so it can be opened.
    bool isSpread = false;
    QList<ZQComModel> commands; ///< The replies on show; none while it is closed.
};
