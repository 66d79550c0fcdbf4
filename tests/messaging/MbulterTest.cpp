#include "messaging/Mbulter.h"

#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

namespace {

QString cachePath()
{
    return Files::documents() + "/MbulterList.plist";
}

} // namespace

TEST(Mbulter, KnowsTheButlersOfEarlierLaunches)
{
    ASSERT_TRUE(PropertyList::write(cachePath(), QVariantMap{{"types", QVariantMap{{"b0", qint64(1)}}},
                                                             {"nicknames", QVariantMap{{"b0", "前任"}}}}));
    Mbulter::shareMbulterManager().changeBulter(Bulter().initBulter("b1", {}, "现任", 1));

    EXPECT_EQ(Mbulter::types().keys(1), (QStringList{"b0", "b1"}));
    EXPECT_EQ(Mbulter::getNickNameById("b0"), "前任");
}

TEST(Mbulter, StartsAfreshFromADamagedCache)
{
    ASSERT_TRUE(Files::write(cachePath(), "<plist><dict><key>types"));
    Mbulter::shareMbulterManager().changeBulter(Bulter().initBulter("b1", {}, {}, 1));

    EXPECT_EQ(PropertyList::read(cachePath())["types"].toMap().keys(), QStringList{"b1"});
}

TEST(Mbulter, WithoutAManagerOnlyTheMembersOwnButlerGoesOnServing)
{
    Mbulter& registry = Mbulter::shareMbulterManager();
    registry.arrBulterNow = {Bulter().initBulter("b1", {}, {}, 1)};
    registry.setTargetTypeNow(TargetType::Normal);
    registry.setTargetTypeNow(TargetType::Manager);
    EXPECT_EQ(registry.idNow(), "b1");
    EXPECT_EQ(Mbulter::types()["b1"], 1);

    registry.arrBulterNow = {};
    registry.setTargetTypeNow(TargetType::Normal);
    EXPECT_EQ(registry.idNow(), "");
}
