#include "foundation/account/SessionDelegate.h"

namespace {

SessionDelegate* installed = nullptr;

} // namespace

SessionDelegate::~SessionDelegate()
{
    if (installed == this)
        installed = nullptr;
}

SessionDelegate& SessionDelegate::shared()
{
    static SessionDelegate nobody;
    return installed ? *installed : nobody;
}

void SessionDelegate::install(SessionDelegate& delegate)
{
    installed = &delegate;
}
