#include "member/binding/BindPasswordVC.h"

#include "platform/ui/NavigationController.h"

namespace {

constexpr int firstRowTop = 0;

} // namespace

BindPasswordVC::BindPasswordVC()
    : PasswordForm(firstRowTop)
{
}

void BindPasswordVC::viewDidLoad()
{
    PasswordForm::viewDidLoad();
    navigationController()->setBarTintColor(Qt::black);
}

void BindPasswordVC::finish()
{
    // Asked of the screen below, because a pushed message may have opened a page over this one meanwhile.
    if (ViewController* below = presentingViewController())
        below->dismiss();
}
