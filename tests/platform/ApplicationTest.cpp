#include "platform/ui/Application.h"

#include "platform/core/Plugins.h"
#include "platform/hosted/HostedPage.h"
#include "platform/ui/ViewController.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

namespace {

QStringList calls;

class Recorder : public ApplicationDelegate {
public:
    bool didFinishLaunchingWithOptions() override
    {
        PhoneWindow::shared().setRootViewController(new ViewController);
        calls << "launched";
        return true;
    }

    void applicationDidEnterBackground() override { calls << "background"; }
    void applicationWillEnterForeground() override { calls << "foreground"; }

    bool openURL(const QUrl& url) override
    {
        calls << url.toString();
        return true;
    }
};

/// What the delegate has heard since the last time.
QString heard()
{
    Ui::settle();
    return std::exchange(calls, {}).join(' ');
}

HostedPage* openHostedPage()
{
    return HostedPage::open("收银台", QUrl("https://cashier.test"), {}, {});
}

class Absence : public testing::Test {
protected:
    Absence()
    {
        Plugins::setFolder("/nowhere");
        Application::shared().launch(std::make_unique<Recorder>());
        heard();
    }

    PhoneWindow& window = PhoneWindow::shared();
};

TEST_F(Absence, MinimisingAndRestoringAreOneCallEach)
{
    window.showMinimized();
    window.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    EXPECT_EQ(heard(), "background");
    window.bringToFront();
    window.bringToFront();
    EXPECT_EQ(heard(), "foreground");
}

TEST_F(Absence, AHostedPageIsOneAbsenceWhateverTheWindowDoes)
{
    HostedPage* page = openHostedPage();
    window.showMinimized();
    window.bringToFront();
    EXPECT_EQ(heard(), "background");
    EXPECT_FALSE(Application::shared().isActive());
    page->cancel();
    page->leave();
    EXPECT_EQ(heard(), "foreground");
}

TEST_F(Absence, APageThatEndsInAMinimisedWindowLeavesItInTheBackground)
{
    HostedPage* left = openHostedPage();
    window.showMinimized();
    left->leave();
    openHostedPage();
    window.dismissEverything();
    EXPECT_EQ(heard(), "background");
    window.bringToFront();
    EXPECT_EQ(heard(), "foreground");
}

TEST(Application, StartsThatComeBeforeTheLaunchHasFinishedWaitForIt)
{
    for (const char* url : {"app://first", "", "app://second"})
        Application::shared().receiveStart(url);
    EXPECT_FALSE(PhoneWindow::shared().isVisible());
    Application::shared().launch(std::make_unique<Recorder>());
    EXPECT_EQ(heard(), "launched app://first app://second");
}

} // namespace
