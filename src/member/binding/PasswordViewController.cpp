#include "member/binding/PasswordViewController.h"

#include "platform/ui/Button.h"

namespace {

constexpr int firstRowTop = 10;

} // namespace

PasswordViewController::PasswordViewController()
    : PasswordForm(firstRowTop)
{
}

void PasswordViewController::viewDidLoad()
{
    PasswordForm::viewDidLoad();
    Button* cancelItem = Button::barItem("取消");
    cancelItem->setObjectName("cancelButton");
    connect(cancelItem, &Button::clicked, this, &PasswordViewController::cancle);
    setBackItem(cancelItem);
}
