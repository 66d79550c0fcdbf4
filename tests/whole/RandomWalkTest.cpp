#include "member/binding/BindEssentialViewController.h"
#include "member/binding/BindPasswordVC.h"
#include "member/binding/BindResultPage.h"
#include "platform/list/TableViewCell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Stage.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/web/WebViewController.h"
#include "support/AppTest.h"
#include "support/Staff.h"
#include "whole/UnreliableGateway.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <iostream>

namespace {

constexpr int defaultSteps = 3000;
constexpr int stepsBetweenWaysOut = 400;
constexpr int deepestStack = 60;
constexpr int firstOrderId = 5000;
constexpr int orderIds = 30; ///< A few more than the sandbox has.

int fromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The controls that a finger can reach: visible, enabled and not covered.
QWidgetList reachableControls()
{
    return Ui::visibleWidgets([](QWidget* widget) {
        const bool isControl = qobject_cast<QAbstractButton*>(widget) || qobject_cast<TableViewCell*>(widget)
                               || Keyboard::isTextInput(widget);
        const QWidget* hit = isControl ? PhoneWindow::shared().childAt(Ui::centreOf(widget)) : nullptr;
        return widget->isEnabled() && hit && (hit == widget || widget->isAncestorOf(hit));
    });
}

bool isAtTheStart()
{
    const PhoneWindow& window = PhoneWindow::shared();
    const auto* root = qobject_cast<NavigationController*>(window.rootViewController());
    return !window.topOverlay() && window.screens().size() == 1 && root->viewControllers().size() == 1;
}

/// Screens that are left by finishing them, not by going back.
bool mustBeFinished()
{
    const auto* page = Ui::screen<WebViewController>();
    return Ui::screen<BindEssentialViewController>() || Ui::screen<BindPasswordVC>()
           || Ui::screen<BindResultPage>() || (page && page->isBuyCard);
}

/// Taps, drags, types and goes back at random, while replies come late, out of order or spoilt.
/// SILKORBIT_WALK_SEED and SILKORBIT_WALK_STEPS choose another or a longer walk.
class RandomWalk : public AppTest {
protected:
    RandomWalk() { Settings::current().baseURL = gateway.url(); }

    void step()
    {
        const std::pair<int, void (RandomWalk::*)()> moves[] = {
            {400, &RandomWalk::tapControl}, {130, &RandomWalk::tapAnywhere},  {90, &RandomWalk::drag},
            {25, &RandomWalk::hold},        {60, &RandomWalk::type},          {90, &RandomWalk::goBack},
            {180, &RandomWalk::answer},     {12, &RandomWalk::hearFromStaff}, {8, &RandomWalk::bePushed},
            {4, &RandomWalk::comeBack},     {1, &RandomWalk::beSignedOut},
        };
        int draw = below(1000);
        const auto move =
            std::ranges::find_if(moves, [&draw](const auto& each) { return (draw -= each.first) < 0; });
        if (Ui::screen<LoginAndRegistViewController>() && !PhoneWindow::shared().topOverlay()
            && below(8) == 0)
            enterCard();
        else
            (this->*move->second)();
        letTimePass();
    }

    void expectAWayOut()
    {
        gateway.releaseAll();
        for (int presses = 0; presses < deepestStack && !isAtTheStart(); ++presses)
            Ui::goBack();
        if (isAtTheStart())
            return;
        ASSERT_TRUE(mustBeFinished() && !reachableControls().isEmpty())
            << "No way on from: " << Ui::visibleTexts().join(" | ").toStdString();
        beSignedOut();
    }

    QRandomGenerator random{static_cast<quint32>(fromEnvironment("SILKORBIT_WALK_SEED", 1))};
    UnreliableGateway gateway{sandbox.settings(), random};
    Staff staff{sandbox};

private:
    int below(qsizetype limit) { return static_cast<int>(random.bounded(limit)); }
    QPoint anywhere() { return {below(Screen::width()), below(Screen::height())}; }

    template <typename Value>
    Value oneOf(const QList<Value>& values)
    {
        return values[below(values.size())];
    }

    QPoint someControl()
    {
        const QWidgetList controls = reachableControls();
        return controls.isEmpty() ? anywhere() : Ui::centreOf(oneOf(controls));
    }

    void tapControl() { Ui::tapAt(someControl()); }
    void tapAnywhere() { Ui::tapAt(anywhere()); }
    void drag() { Ui::drag(anywhere(), anywhere()); }
    void goBack() { Ui::pressKey(Qt::Key_Escape); }
    void answer() { gateway.releaseOne(); }
    void beSignedOut() { AppDelegate::shared()->loginOutUnexpected("请重新登陆"); }

    void hold()
    {
        const QPoint point = someControl();
        Ui::press(point);
        for (int beats = 1 + below(8); beats > 0; --beats)
            letTimePass();
        const QPoint end = below(4) == 0 ? anywhere() : point;
        Ui::moveTo(end);
        Ui::release(end);
    }

    void type()
    {
        if (!Keyboard::shared().isShown())
            Ui::pressKey(Qt::Key_Tab);
        Ui::type(oneOf<QString>({"1", "2.5", "13800000009", "a@b.cn", "订单", "图片", "位置", "语音",
                                 "换管家", "大管家", "公园", "😀", "<img src=x>", " ", QString(60, u'长')}));
        if (below(3) == 0)
            Ui::pressKey(oneOf<Qt::Key>({Qt::Key_Return, Qt::Key_Return, Qt::Key_Backspace}));
    }

    void enterCard()
    {
        using namespace DemoCards;
        const DemoCard card =
            below(5) > 0 ? complete : oneOf<DemoCard>({needsCode, unbound, initialPassword});
        Ui::settle();
        PhoneWindow::shared().endEditing();
        const bool needsACode = !Ui::visibleWidgets([](QWidget* each) {
                                     return each->objectName() == "txtFldVertifyCode";
                                 }).isEmpty();
        const DemoCard entered = needsACode ? needsCode : card;
        for (const QString& text : {entered.number, entered.password, sandbox.lastCode()}) {
            Ui::pressKey(Qt::Key_Tab);
            Ui::pressKey(Qt::Key_A, Qt::ControlModifier);
            Ui::type(text);
            if (text == entered.password && !needsACode)
                break;
        }
        Ui::pressKey(Qt::Key_Return);
    }

    void hearFromStaff() { staff.say("在的", oneOf<QString>({"b1", "b2", "m1"})); }

    void bePushed()
    {
        const auto page =
            oneOf<QString>({"Chat", "BigChat", "Home", "OrderList", "OrderDetail", "PersonalInfo", "Wallet",
                            "Notifycation", "Advice", "About", "Pay", "Me"});
        const QString parameter = QString(R"({"orderId":%1})").arg(firstOrderId + below(orderIds));
        staff.push({{"opType", 2}, {"opId", page}, {"opParam", parameter}});
    }

    void comeBack()
    {
        Application::shared().enterBackground();
        Application::shared().enterForeground();
    }

    /// Often less than a transition takes, so that the next move meets one that is under way.
    void letTimePass()
    {
        Clock::advance(Clock::Duration(below(Stage::isAnyMoving() ? 500 : 160)));
        int turns = 0;
        std::ignore = Ui::waitUntil([&turns] {
            QCoreApplication::eventDispatcher()->wakeUp();
            return ++turns > 4;
        });
    }
};

TEST_F(RandomWalk, NeitherCrashesNorStrandsTheMember)
{
    staff.setScripted(true);
    launch();
    std::map<std::string, int> visits;
    for (int count = 1; count <= fromEnvironment("SILKORBIT_WALK_STEPS", defaultSteps); ++count) {
        step();
        const ViewController* screen = PhoneWindow::shared().visibleViewController();
        ASSERT_TRUE(screen && screen->isVisible()) << "The window is empty after step " << count;
        ++visits[screen->metaObject()->className()];
        if (count % stepsBetweenWaysOut == 0) {
            ASSERT_NO_FATAL_FAILURE(expectAWayOut()) << "After step " << count;
        }
    }
    for (const auto& [screen, steps] : visits)
        std::cout << "walk: " << steps << " steps on " << screen << '\n';
    EXPECT_GT(visits.size(), 3U) << "The walk never got past the sign-in";
}

} // namespace
