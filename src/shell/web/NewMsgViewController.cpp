#include "shell/web/NewMsgViewController.h"

#include "foundation/util/HelpCommon.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"

void NewMsgViewController::viewDidLoad()
{
    setTitle(opTitle);
    NotificationCenter::post("ChangeNameNotification", QVariant::fromValue(this));
    setUpBar();

    auto* webView = new WebView(this);
    webView->setGeometry(rect());
    if (opParam)
        return;
    printLog(opId);
    webView->load(opId);
}

void NewMsgViewController::setUpBar()
{
    auto* back = Button::barItem({});
    back->setObjectName("goBackButton");
    back->setImageName("iconback");
    back->setContentAlignment(Qt::AlignLeft);
    connect(back, &Button::clicked, this, &NewMsgViewController::goBackAction);
    setBackItem(back);

    if (auto* navigation = navigationController()) {
        navigation->setBarTintColor(Qt::black);
        navigation->setTintColor(Qt::white);
        navigation->setTitleColor(Qt::white);
    }
}
