#include "platform/core/Timer.h"

#include <QCoreApplication>
#include <QVariantAnimation>

#include <gmock/gmock.h>

TEST(Clock, AdvancingFiresTimersInOrderAndMovesAnimations)
{
    Clock::setPaused(true);
    std::vector<int> fired;
    Timer ticks;
    ticks.startRepeating(1s, {qApp, [&] { fired.push_back(1); }});
    Clock::after(1500ms, {qApp, [&] { fired.push_back(2); }});
    QVariantAnimation animation;
    animation.setStartValue(0);
    animation.setEndValue(100);
    animation.setDuration(4000);
    animation.start();

    Clock::advance(2s);

    EXPECT_THAT(fired, testing::ElementsAre(1, 2, 1));
    EXPECT_NEAR(animation.currentValue().toInt(), 50, 2);
}

TEST(Clock, ACallbackDiesWithItsReceiver)
{
    bool called = false;
    {
        QObject receiver;
        Clock::after(1s, {&receiver, [&] { called = true; }});
        Clock::post({&receiver, [&] { called = true; }});
    }
    Clock::advance(2s);
    EXPECT_FALSE(called);
}
