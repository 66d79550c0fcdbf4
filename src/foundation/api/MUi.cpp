#include "foundation/api/MUi.h"

MUi& MUi::shareManager()
{
    static MUi settings;
    return settings;
}

void MUi::resetShareMMenus(const MUi& settings)
{
    shareManager() = settings;
}
