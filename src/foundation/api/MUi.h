#pragma once

#include "foundation/api/TopModel.h"

/// The interface settings that the start report's reply brings. They are never stored.
class MUi : public TopModel {
    Q_GADGET
    Q_PROPERTY(qint64 showAd MEMBER showAd)

public:
    static MUi& shareManager();
    static void resetShareMMenus(const MUi& settings);

    qint64 showAd = 0; ///< 1 offers the online card purchase on the sign-in screen.
};
