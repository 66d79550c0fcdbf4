#include "ChatVc/ChatViewController.h"
#include "ChatVc/View/PictureChatCell.h"
#include "compose/places/MapViewController.h"
#include "compose/places/SearchAddressViewController.h"
#include "compose/places/UserLocationViewController.h"
#include "foundation/api/ZQConfig.h"
#include "places/MapServers.h"
#include "platform/list/TableView.h"
#include "platform/net/Http.h"
#include "support/ChatTest.h"

#include <QCoreApplication>
#include <QJsonDocument>

using PlacesJourney = ChatTest;

namespace {

/// Where the sandbox's geocoder puts the place, asked without the map kit.
QGeoCoordinate positionOf(const QString& name)
{
    QJsonValue pair;
    const auto read = [&pair](const HttpReply& reply) {
        pair = QJsonDocument::fromJson(reply.body.value_or(""))["features"][0]["geometry"]["coordinates"];
    };
    Http::send(Http::formRequest("GET", Settings::current().geocoderURL + "/api", {{"q", name}}),
               {qApp, read});
    Ui::waitForReplies();
    return {pair[1].toDouble(), pair[0].toDouble()};
}

} // namespace

TEST_F(PlacesJourney, TheMemberFindsAPlaceSendsItAndOpensItsBubble)
{
    openChat();
    const QGeoCoordinate restaurant = positionOf("临江仙酒楼");
    openPlacePicker();
    MapView* map = loadedMap();
    EXPECT_EQ(map->centerCoordinate(), map->userLocation().coordinate);
    EXPECT_LT(map->centerCoordinate().distanceTo(positionOf("澜庭酒店")), 60);
    Ui::screenshot("location-picker");

    Ui::tap("btnLocation");
    Ui::waitForScreen<SearchAddressViewController>();
    Ui::fill("txfSearch", "酒");
    ASSERT_TRUE(Ui::waitForText("临江仙酒楼"));
    Ui::screenshot("location-search");
    Ui::tapText("临江仙酒楼");
    Ui::waitForScreen<UserLocationViewController>();
    Ui::waitForReplies();
    EXPECT_EQ(loadedMap()->centerCoordinate(), restaurant);

    Ui::find<TableView>("nowTableView")->setContentOffset(20);
    Ui::tapText("临江仙酒楼");
    loadedMap();
    Ui::screenshot("location-picker-small-map");
    Ui::tapText("发送");
    Ui::waitForScreen<ChatViewController>();

    const QJsonObject content = waitForStaff(1).first().content;
    EXPECT_EQ(QGeoCoordinate(content["latitude"].toDouble(), content["longitude"].toDouble()), restaurant);
    EXPECT_EQ(content["name"].toString(), "云澜市星港区观澜路155号临江仙酒楼");
    expectTranscript({">[place]"});
    const auto& bubble = dynamic_cast<PictureChatCell&>(cell(0));
    EXPECT_TRUE(Ui::waitUntil([&] { return bubble.picture().width() >= int(imageBubbleMaxSize().width()); }));
    Ui::screenshot("location-sent");

    tapBubble(0);
    Ui::waitForScreen<MapViewController>();
    Ui::waitForReplies();
    map = loadedMap();
    EXPECT_EQ(map->centerCoordinate(), restaurant);
    ASSERT_EQ(map->annotations().size(), 1);
    EXPECT_EQ(map->annotations()[0].title, "云澜市星港区观澜路155号");
    Ui::screenshot("location-viewer");
    Ui::goBack();
    EXPECT_TRUE(Ui::screen<ChatViewController>());
}
