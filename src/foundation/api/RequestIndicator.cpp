#include "foundation/api/RequestIndicator.h"

#include "foundation/util/HelpCommon.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace {

QPointer<ActivityIndicator> indicator;

} // namespace

void RequestIndicator::show()
{
    ViewController* screen = HelpCommon::getPresentedViewController();
    if (!screen)
        return;
    if (!indicator) {
        indicator = new ActivityIndicator(ActivityIndicator::Style::WhiteLargeOnPlate, screen);
        indicator->setObjectName("requestIndicator");
    }
    indicator->setParent(screen);
    indicator->setGeometry(screen->rect());
    indicator->raise();
    indicator->startAnimating();
}

void RequestIndicator::stop()
{
    if (indicator)
        indicator->stopAnimating();
}

ActivityIndicator* RequestIndicator::view()
{
    return indicator;
}
