#include "member/binding/BindSuccessViewController.h"

#include "foundation/account/UserModel.h"
#include "platform/ui/Label.h"

namespace {

constexpr QColor gold(193, 169, 106);
constexpr int logoTop = 84;
constexpr int successTop = 312;
constexpr int membershipTop = 350;
constexpr QSize membershipSize(300, 21);
constexpr int buttonTop = 451;
constexpr QSize footerSize(300, 40);
constexpr int footerFontSize = 9;

} // namespace

void BindSuccessViewController::viewDidLoad()
{
    addLogo(logoTop);
    addHeadline("icon_success", "恭喜您绑定成功", gold, successTop);
    addLine(QString("成为澜星锦册%1!").arg(UserModel::shareManager().membership), gold,
            centred(membershipTop, membershipSize));

    Label* footer = addLine("澜星锦册 · 您的私人管家\n一册在手，诸事有人", Qt::white,
                            centred(height() - footerSize.height(), footerSize));
    footer->setFontSize(footerFontSize);
    footer->setWordWrap(true);
    addButton("立即体验", buttonTop);
}

void BindSuccessViewController::dismissToRootViewController()
{
    ViewController* root = this;
    while (ViewController* below = root->presentingViewController())
        root = below;
    root->dismiss();
}
