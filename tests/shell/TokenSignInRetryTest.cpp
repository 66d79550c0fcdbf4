#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Http.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/StatusOverlay.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "support/AppTest.h"
#include "support/WebPages.h"

#include <algorithm>

namespace {

constexpr auto tokenSignIn = "/user/token/login";
constexpr Clock::Duration step = 250ms;

/// A start on a stored session while the API is down for maintenance: its front answers every sign-in by
/// token with a page of its own. The clock is paused.
class TokenRetry : public ScriptedAppTest {
public:
    using ScriptedAppTest::memberData;
    using ScriptedAppTest::server;
    using ScriptedAppTest::signIn;

    TokenRetry()
    {
        UserDefaults::load(DefaultsKey::secrets(), {});
        UserDefaults::setValue(DefaultsKey::firstRun, true);
        UserDefaults::setValue(DefaultsKey::signToken, "stored");
        UserDefaults::setValue(DefaultsKey::userId, "1001");
        server.on(tokenSignIn, underMaintenance);
    }

    void SetUp() override
    {
        Clock::setPaused(true);
        launch();
        server.waitForRequest(tokenSignIn);
        Ui::waitForReplies();
    }

    static void underMaintenance(const Exchange& exchange)
    {
        exchange.respond("<html><body>系统维护中</body></html>", 503, "text/html");
    }

    qsizetype tries() const { return server.requests(tokenSignIn).size(); }

    /// Moves the clock on a step at a time, while no request is under way, until the time is up or, if one is
    /// given, the condition holds. Returns the clock's times of the sign-ins by token meanwhile.
    QList<Clock::Duration> advance(Clock::Duration time, const std::function<bool()>& condition = {})
    {
        const auto holds = [&] { return condition && condition(); };
        QList<Clock::Duration> times;
        for (const auto end = Clock::elapsed() + time; Clock::elapsed() < end && !holds();) {
            const qsizetype before = tries();
            Clock::advance(step);
            EXPECT_TRUE(Ui::waitUntil([&] { return Http::pendingCount() == 0 || holds(); }));
            if (tries() > before)
                times.append(Clock::elapsed());
        }
        return times;
    }
};

TEST_F(TokenRetry, TriesAgainAtWaitsThatGrowFromAFewSecondsToAMinuteAndShowsNothingOfIt)
{
    QStringList shown;
    QObject::connect(&StatusOverlay::shared(), &StatusOverlay::shown, &server,
                     [&](StatusOverlay::Kind, const QString& text) { shown.append(text); });
    const Clock::Duration failed = Clock::elapsed();
    const QList<Clock::Duration> times = advance(8min);
    ASSERT_GE(times.size(), 6);
    EXPECT_LE(times.first() - failed, 4s);
    QList<Clock::Duration> waits;
    for (qsizetype each = 1; each < times.size(); ++each)
        waits.append(times[each] - times[each - 1]);
    EXPECT_LE(*std::ranges::max_element(waits), 60s + step);
    EXPECT_GE(*std::ranges::min_element(waits), 2s);
    EXPECT_GE(waits.last(), 30s) << "About a minute apart once the servers have stayed away";
    EXPECT_EQ(shown, QStringList()) << "A failed try that nobody asked for shows nothing";

    // The servers are back. The next try has the session, and shows no spinner meanwhile.
    server.hold(tokenSignIn);
    const qsizetype before = tries();
    advance(60s + step, [&] { return tries() > before; });
    ASSERT_EQ(tries(), before + 1);
    ASSERT_TRUE(TopModel::activityIndicator()) << "The start's own try has one";
    EXPECT_FALSE(TopModel::activityIndicator()->isAnimating());
    Ui::reportNetworkReturned();
    Ui::returnToForeground();
    Clock::advance(20s); // Less than a request waits in silence.
    EXPECT_EQ(Http::pendingCount(), 1) << "One sign-in by token at a time";

    server.requests(tokenSignIn).last().succeed(memberData());
    ASSERT_TRUE(Ui::waitUntil([] { return UserModel::shareManager().cardNum == "88880001"; }));
    advance(5min);
    EXPECT_EQ(tries(), before + 1);
}

/// The privileges tab, whose page the same front answers.
class PrivilegesPage : public TokenRetry {
protected:
    PrivilegesPage()
    {
        usesWebEngine = true;
        server.on(path, underMaintenance);
    }

    static constexpr auto path = "/1.0/build/privilege.html";
};

TEST_F(PrivilegesPage, ThatFailedInTheOutageComesByItselfOnceTheServersAreBack)
{
    Ui::find("webRetry");
    servePage(server, path, "<title>特权</title>privileges");
    server.succeed(tokenSignIn, memberData());
    advance(60s + step, [] { return !UserModel::shareManager().token.isEmpty(); });
    ASSERT_TRUE(waitForPageText(visibleWebView(), "privileges"));
    EXPECT_EQ(server.requests(path).last().form()["token"], "token-1");
    EXPECT_FALSE(Ui::shows("重新加载"));
}

struct Ending {
    const char* name;
    std::function<void(TokenRetry&)> happen;
    std::function<void()> expect;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class ATokenSignInRetry : public TokenRetry, public testing::WithParamInterface<Ending> {};

TEST_P(ATokenSignInRetry, EndsForGood)
{
    GetParam().happen(*this);
    const qsizetype after = tries();
    server.succeed(tokenSignIn, memberData());
    advance(5min);
    EXPECT_EQ(tries(), after);
    GetParam().expect();
}

INSTANTIATE_TEST_SUITE_P(
    TokenRetry, ATokenSignInRetry,
    testing::Values(Ending{"AtTheServersRefusal",
                           [](TokenRetry& test) {
                               test.server.refuse(tokenSignIn, 1003, "登录已过期");
                               const qsizetype before = test.tries();
                               test.advance(60s + step, [&] { return test.tries() > before; });
                               EXPECT_TRUE(Ui::waitForStatus("登录已过期"))
                                   << "The server's own word shows all the same";
                           },
                           [] {
                               EXPECT_EQ(lastSignToken(), "");
                               EXPECT_EQ(UserModel::shareManager().token, "");
                           }},
                    Ending{"AtASignOutAndASignInByPasswordThatFollows",
                           [](TokenRetry& test) {
                               AppDelegate::shared()->loginOutUnexpected({});
                               Ui::waitForScreen<LoginAndRegistViewController>();
                               test.advance(10s);
                               test.signIn({{"token", "token-2"}});
                           },
                           [] {
                               EXPECT_EQ(UserModel::shareManager().token, "token-2");
                               EXPECT_EQ(lastSignToken(), "token-2");
                           }},
                    Ending{"AtASignOutDuringATry",
                           [](TokenRetry& test) {
                               test.server.hold(tokenSignIn);
                               const qsizetype before = test.tries();
                               test.advance(60s + step, [&] { return test.tries() > before; });
                               AppDelegate::shared()->loginOutUnexpected({});
                               test.server.requests(tokenSignIn).last().succeed(TokenRetry::memberData());
                               Ui::waitForReplies();
                           },
                           [] {
                               EXPECT_TRUE(Ui::screen<LoginAndRegistViewController>());
                               EXPECT_EQ(UserModel::shareManager().token + lastSignToken(), "");
                           }}));

} // namespace
