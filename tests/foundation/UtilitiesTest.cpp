#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/AppUtils.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/QMRCheckingOfInput.h"
#include "foundation/util/QMRListenerOfNetwork.h"
#include "foundation/util/SharedValues.h"
#include "foundation/widgets/QMRUINavigationControllerForShowRightNow.h"
#include "platform/core/Files.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Reachability.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/Theme.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(QMRCheckingOfInput, PassesOrRefusesWithItsReason)
{
    using namespace QMRCheckingOfInput;
    const struct {
        bool (*check)(const QString&, bool);
        const char* text;
        const char* outcome;
    } cases[] = {
        {checkMobileNumber, "13800000001", "passes"},
        {checkMobileNumber, "1795117800000001", "passes"},
        {checkMobileNumber, "", "号码不能为空"},
        {checkMobileNumber, "1|800000001", "号码格式不正确"},
        {checkMobileNumber, "19800000001", "号码格式不正确"},
        {checkMobileNumber, "13800000001\n", "号码格式不正确"},
        {checkEmail, "a.b+c@d-e.info", "passes"},
        {checkEmail, "a@b.museum", "邮箱格式不正确"},
        {checkEmail, "a@bcom", "邮箱格式不正确"},
        {checkNickName, "知远Lin123", "passes"},
        {checkNickName, "知 远", "昵称不能含有特殊字符"},
        {checkNickName, "abcdefghi", "昵称长度不能大于八位"},
        {checkPassword, "abc　de", "passes"},
        {checkPassword, "abc de", "密码不能包含特殊符号"},
        {checkPassword, "abcde", "密码长度小于六位"},
        {checkPassword, "abcdefghijklm", "密码长度大于于十二位"},
        {checkIdentifyingCode, "123456", "passes"},
        {checkIdentifyingCode, "1234567", ""},
        {checkReasonOfRefound, "太，慢，了\n", "passes"},
        {checkReasonOfRefound, "太，慢，", "无用的字符过多"},
        {checkReasonOfRefound, "slow!", "退款原因不能有特殊字符"},
    };
    for (const auto& [check, text, outcome] : cases) {
        StatusOverlay::showInfo({});
        check(text, false);
        EXPECT_EQ(StatusOverlay::shared().text(), QString(text) == "太，慢，" ? outcome : "") << text;
        EXPECT_EQ(check(text, true) ? "passes" : StatusOverlay::shared().text(), outcome) << text;
    }
}

TEST(HelpCommon, AMemberIdCannotLeadOutOfTheMediaFolder)
{
    const QString folder = Files::documents() + "/msg/image";
    UserModel::shareManager().id = "1001";
    EXPECT_EQ(localMediaPathForMessage(-42, true), folder + "/1001_Voice-42");
    UserModel::shareManager().id = "../../x";
    for (const QString& path : {localMediaPathForMessage(7, false), HelpCommon::getMsgPath("..", false)}) {
        ASSERT_TRUE(Files::write(path, "data"));
        EXPECT_EQ(QFileInfo(path).canonicalPath(), QFileInfo(folder).canonicalFilePath());
    }
}

TEST(HelpCommon, ADownloadReplacesTheFileOnlyWhenItIsComplete)
{
    ScriptedServer server;
    const QString path = HelpCommon::getMsgPath("picture", false);
    const auto download = [&](const QByteArray& response) {
        server.on("/picture", [response](const Exchange& exchange) { exchange.respondRaw(response); });
        HelpCommon::downloadFileWithInferface(server.url() + "/picture", path);
        Ui::waitForReplies();
        return Files::read(path).value_or("none");
    };
    EXPECT_EQ(download("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"), "none");
    EXPECT_EQ(download("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole"), "whole");
    EXPECT_EQ(download("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf"), "whole");
}

TEST(HelpCommon, MeasuresBetweenTimeTexts)
{
    EXPECT_EQ(HelpCommon::intervalFromLastDate("2016-01-01 10:01:30", "2016-01-01 10:00:00.9"), -90);
    EXPECT_EQ(HelpCommon::intervalFromLastDate("soon", "later"), 0);
}

TEST(AppUtils, ShrinksToFitButNeverEnlarges)
{
    EXPECT_EQ(AppUtils::sizeScaledToFit({400, 100}, {200, 200}), QSizeF(200, 50));
    EXPECT_EQ(AppUtils::sizeScaledToFit({40, 10}, {200, 200}), QSizeF(40, 10));
}

TEST(SharedValues, CopiesABundledListOnceAndNeverOverTheMembersOwn)
{
    const QString path = copyBundlePlistToDocuments("MbulterList", "txt");
    EXPECT_EQ(path, Files::documents() + "/MbulterList.txt");
    ASSERT_TRUE(Files::read(path));
    ASSERT_TRUE(Files::write(path, "own"));
    EXPECT_EQ(Files::read(copyBundlePlistToDocuments("MbulterList", "txt")), "own");
    EXPECT_FALSE(Files::read(copyBundlePlistToDocuments("missing", "plist")));
}

TEST(UserModel, ACounterOfAnotherTypeCountsFromZero)
{
    UserDefaults::setValue(DefaultsKey::unreadNormal, "3");
    UserModel::addOneMsgUnreadBulterNormal();
    UserModel::addOneMsgUnreadBulterNormal();
    EXPECT_EQ(UserModel::msgUnreadBulterNormal(), 2);
    EXPECT_EQ(UserModel::msgUnreadBulterManager(), 0);
}

TEST(QMRListenerOfNetwork, AnnouncesChangesButNotAGoodStart)
{
    using enum Reachability::Status;
    Ui::showScreen(new ViewController);
    Clock::setPaused(true);
    Reachability::shared().simulate(WiFi);
    QMRListenerOfNetwork::startListenStatusOfNetwork();
    EXPECT_FALSE(Ui::shows("当前为WiFi网络"));

    for (const auto& [status, text] : {std::pair{Cellular, "当前为蜂窝数据"},
                                       {NotReachable, "当前无网络可用"},
                                       {WiFi, "当前为WiFi网络"}}) {
        Reachability::shared().simulate(status);
        Clock::advance(1s);
        EXPECT_TRUE(Ui::shows(text));
        Clock::advance(600ms);
        Ui::settle();
        EXPECT_FALSE(Ui::shows(text));
    }
}

TEST(QMRListenerOfNetwork, TheToastStandsOutOnDarkAndLightScreens)
{
    auto* screen = new ViewController;
    Ui::showScreen(screen);
    Clock::setPaused(true);
    for (const auto& [ground, name] : {std::pair{Theme::bar, "dark"}, {Theme::surface, "light"}}) {
        screen->setBackgroundColor(ground);
        QMRListenerOfNetwork::showToast("当前无网络可用");
        Ui::settle();
        Ui::screenshot(QString("network-toast-") + name);
        const QPoint besideText = Ui::find("networkToast")->pos() + QPoint(4, 19);
        const QColor plate = PhoneWindow::shared().grab({besideText, QSize(1, 1)}).toImage().pixelColor(0, 0);
        EXPECT_GT(std::abs(plate.lightness() - ground.lightness()), 40) << name;
        EXPECT_LT(plate.lightness(), 110) << name;
    }
}

TEST(QMRUINavigationControllerForShowRightNow, ClosesFromItsFirstScreenOnly)
{
    Ui::showScreen(new ViewController);
    auto* first = new ViewController;
    auto* navigation = new QMRUINavigationControllerForShowRightNow(first);
    PhoneWindow::shared().present(navigation);
    first->push(new ViewController);
    navigation->collpose();
    Ui::goBack();
    EXPECT_EQ(HelpCommon::getPresentedViewController(), first);

    Ui::tapText("返回");
    Ui::settle();
    EXPECT_EQ(PhoneWindow::shared().screens().size(), 1);
}
