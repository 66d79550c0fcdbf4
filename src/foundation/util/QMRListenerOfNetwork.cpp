#include "foundation/util/QMRListenerOfNetwork.h"

#include "platform/net/Reachability.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"

#include <mutex>

namespace {

constexpr QSize toastSize(123, 38);
/// The toast is centred as if it were this wide.
constexpr int nominalWidth = 110;
constexpr QColor toastColor(92, 92, 98); ///< Stands out from dark and light screens, and under white text.
constexpr auto fadeTime = 300ms;
constexpr auto showTime = 1500ms;

QPointer<Label> toast;

Label* makeToast()
{
    auto* label = new Label({}, 15, Qt::white, &PhoneWindow::shared());
    label->setObjectName("networkToast");
    label->setGeometry({QPoint((Screen::width() - nominalWidth) / 2, Screen::height() / 10), toastSize});
    label->setBackgroundColor(toastColor);
    label->setCornerRadius(5);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void announce(Reachability::Status status, bool isFirstReport)
{
    using enum Reachability::Status;
    if (status == NotReachable)
        QMRListenerOfNetwork::showToast("当前无网络可用");
    else if (status != Unknown && !isFirstReport)
        QMRListenerOfNetwork::showToast(status == WiFi ? "当前为WiFi网络" : "当前为蜂窝数据");
}

void initListener()
{
    QObject::connect(&Reachability::shared(), &Reachability::statusChanged,
                     [isFirstReport = true](Reachability::Status status) mutable {
                         announce(status, std::exchange(isFirstReport, false));
                     });
}

} // namespace

void QMRListenerOfNetwork::startListenStatusOfNetwork()
{
    static std::once_flag once;
    std::call_once(once, initListener);
    Reachability::shared().startMonitoring();
}

void QMRListenerOfNetwork::stopListenStatusOfNetwork()
{
    Reachability::shared().stopMonitoring();
}

void QMRListenerOfNetwork::showToast(const QString& text)
{
    if (!toast)
        toast = makeToast();
    toast->setText(text);
    // On the window rather than on a screen, which may go while the toast shows.
    PhoneWindow::shared().addOnTop(toast);
    setAlpha(toast, 0);
    animateAlpha(toast, 1, fadeTime);
    Clock::after(showTime, {toast.data(), hideLabelOfStateOfNetwork});
}

void QMRListenerOfNetwork::hideLabelOfStateOfNetwork()
{
    if (toast)
        animateAlpha(toast, 0, fadeTime, {toast.data(), &Label::hide});
}

ViewController* QMRListenerOfNetwork::getCurrentRootViewController()
{
    const QList<ViewController*> screens = PhoneWindow::shared().screens();
    return screens.value(screens.size() - 1);
}
