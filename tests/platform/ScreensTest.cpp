#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

QStringList calls;

void runOnce(std::function<void()>& action)
{
    if (action)
        std::exchange(action, {})();
}

/// Writes down its appearance calls.
class Probe : public ViewController {
public:
    explicit Probe(const QString& name) { setTitle(name); }

    QSize sizeAtLoad;
    std::function<void()> whenLoading;
    std::function<void()> whenAboutToAppear;
    std::function<void()> whenAppeared;

protected:
    void viewWillDisappear() override { calls << title() + " will disappear"; }
    void viewDidDisappear() override { calls << title() + " did disappear"; }

    void viewDidLoad() override
    {
        sizeAtLoad = size();
        runOnce(whenLoading);
    }

    void viewWillAppear() override
    {
        calls << title() + " will appear";
        runOnce(whenAboutToAppear);
    }

    void viewDidAppear() override
    {
        calls << title() + " did appear";
        runOnce(whenAppeared);
    }
};

class ScreensTest : public testing::Test {
protected:
    void SetUp() override
    {
        Ui::showScreen(root);
        calls.clear();
    }

    Probe* root = new Probe("root");
};

TEST_F(ScreensTest, APushedScreenAppearsInOrderAndIsDeletedAfterEsc)
{
    const QPointer pushed = new Probe("next");
    root->push(pushed);
    Ui::settle();
    EXPECT_THAT(calls, ElementsAre("root will disappear", "next will appear", "root did disappear",
                                   "next did appear"));
    EXPECT_EQ(pushed->sizeAtLoad, QSize(Screen::width(), Screen::height() - Screen::navigationBarHeight));
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("next", "返回"));

    Ui::goBack();
    EXPECT_FALSE(pushed);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("root"));
}

TEST_F(ScreensTest, ASwipeFromTheEdgeGoesBackUnlessTheBarOffersNoWay)
{
    auto* pushed = new Probe("next");
    pushed->setHidesBackButton(true);
    root->push(pushed, false);
    Ui::drag({2, 300}, {200, 300});
    Ui::goBack();
    EXPECT_EQ(Ui::screen<Probe>(), pushed);

    pushed->setHidesBackButton(false);
    Ui::drag({2, 300}, {200, 300});
    EXPECT_EQ(Ui::screen<Probe>(), root);
}

TEST_F(ScreensTest, AScreenThatHasBeenLeftCanNoLongerNavigate)
{
    auto* middle = new Probe("middle");
    auto* left = new Probe("left");
    root->push(middle, false);
    middle->push(left, false);
    left->pop();

    left->pop();
    left->push(new Probe("late push"));
    left->present(new Probe("late presentation"));
    Ui::settle();

    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("middle", "返回"));
}

TEST_F(ScreensTest, ChangesThatOverlapEndOnTheLastOne)
{
    auto* first = new Probe("first");
    auto* second = new Probe("second");
    first->whenAboutToAppear = [&] { first->present(new NavigationController(second)); };
    root->present(new NavigationController(first));
    Ui::settle();
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("second"));
    EXPECT_EQ(first->appearance(), ViewController::Appearance::Disappeared);

    const QPointer gone = first;
    Alert::show("title", {}, {"ok"});
    second->push(new Probe("sliding"));
    PhoneWindow::shared().dismissEverything();
    Ui::settle();
    EXPECT_FALSE(gone);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("root"));
    EXPECT_EQ(root->appearance(), ViewController::Appearance::Appeared);
}

TEST_F(ScreensTest, AChangeThatStartsWhileAnotherCutsASlideShortWins)
{
    auto* sliding = new Probe("sliding");
    auto* newRoot = new NavigationController(new Probe("new root"));
    sliding->whenAppeared = [newRoot] { PhoneWindow::shared().setRootViewController(newRoot); };
    root->present(sliding);
    sliding->present(new Probe("overtaken"));
    Ui::settle();
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("new root"));
}

TEST_F(ScreensTest, AScreenThatIsLeftWhileItLoadsNeverAppears)
{
    auto* brief = new Probe("brief");
    brief->whenLoading = [brief] { brief->pop(false); };
    root->push(brief);
    Ui::settle();
    EXPECT_THAT(calls.filter("brief"), ElementsAre());
    EXPECT_EQ(root->appearance(), ViewController::Appearance::Appeared);
    EXPECT_THAT(Ui::visibleTexts(), ElementsAre("root"));
}

TEST_F(ScreensTest, ADoubleTapPushesOnce)
{
    Clock::setPaused(true);
    auto* button = new Button("open", root);
    button->setGeometry(root->rect());
    button->show();
    QObject::connect(button, &Button::clicked,
                     [this] { root->navigationController()->pushViewController(new Probe("next")); });
    Ui::tapAt({100, 300});
    Ui::tapAt({100, 300});
    EXPECT_EQ(root->navigationController()->viewControllers().size(), 2);
}

TEST_F(ScreensTest, ATabLoadsWhenItIsFirstChosen)
{
    auto* tabs = new TabBarController;
    auto* second = new Probe("second");
    tabs->addTab(new Probe("first"), "一", "appIcon");
    tabs->addTab(second, "二", "appIcon");
    root->push(tabs, false);
    EXPECT_FALSE(second->isViewLoaded());

    Ui::tap("tab1");
    EXPECT_EQ(Ui::screen<Probe>(), second);
    EXPECT_EQ(second->sizeAtLoad.height(),
              Screen::height() - Screen::navigationBarHeight - Screen::tabBarHeight);
}

TEST_F(ScreensTest, TabWalksTheFieldsAndAnAlertTakesTheKeysAndTouches)
{
    const auto addField = [this](int top) {
        auto* field = new TextField(root);
        field->setGeometry(0, top, 200, 40);
        field->show();
        return field;
    };
    const auto* lower = addField(50);
    auto* upper = addField(0);
    for (const char* text : {"上", "下"}) {
        Ui::pressKey(Qt::Key_Tab);
        Ui::type(text);
    }

    int chosen = -1;
    Alert::show("发现新版本", "<b>更快</b>，也更稳定。", {"下次再说", "去更新"},
                {root, [&](int index) { chosen = index; }});
    Ui::tap(upper);
    Ui::pressKey(Qt::Key_Tab);
    Ui::type("x");
    Ui::screenshot("alert");
    Ui::goBack();

    EXPECT_EQ(upper->text(), "上");
    EXPECT_EQ(lower->text(), "下");
    EXPECT_EQ(chosen, 0);
}

TEST_F(ScreensTest, AStatusTextGoesByItselfAndASpinnerStays)
{
    StatusOverlay::showError("网络异常");
    Ui::screenshot("status");
    Clock::advance(6s);
    EXPECT_FALSE(StatusOverlay::isShowing());

    StatusOverlay::showInfo("请稍候");
    StatusOverlay::showSpinner();
    Clock::advance(6s);
    EXPECT_TRUE(StatusOverlay::isShowing());
}

} // namespace
