#include "compose/places/Location.h"

#include "places/MapServers.h"

#include <QCoreApplication>

using OneShotLocation = MapServers;

TEST_F(OneShotLocation, ReportsOnceAndLocksEveryInstanceForFiveMinutes)
{
    Clock::setPaused(true);
    QStringList reports;
    const auto reportAs = [&](const QString& name) {
        return Location::Report(qApp, [&reports, name](const QString& lat, const QString& lng) {
            reports.append(QString("%1 %2 %3").arg(name).arg(lat.toDouble()).arg(lng.toDouble()));
        });
    };
    Location first;
    Location second;
    Location third;

    first.sendLocation(reportAs("accepted"));
    first.sendLocation(reportAs("too soon"));
    Clock::advance(300s);
    second.sendLocation(reportAs("still locked"));
    Clock::advance(1s);
    third.sendLocation(reportAs("unlocked"));

    ASSERT_TRUE(Ui::waitUntil([&] { return reports.size() >= 2; }));
    Ui::settle();
    EXPECT_THAT(reports, testing::UnorderedElementsAre("accepted 30.5 120.25", "unlocked 30.5 120.25"));
}
