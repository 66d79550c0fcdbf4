#include "compose/places/MapViewController.h"
#include "places/MapServers.h"
#include "platform/map/MapKit.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace {

struct MapViewer : MapServers {
    static MapView* open(const QGeoCoordinate& point)
    {
        auto* viewer = new MapViewController;
        viewer->locationNeedShow = point;
        auto* opener = new ViewController;
        Ui::showScreen(opener);
        opener->push(viewer);
        Ui::settle();
        return Ui::find<MapView>();
    }

    static QColor groundOf(MapView* map) { return map->grab().toImage().pixelColor(30, 30); }

    static void waitForPosition(MapView* map)
    {
        EXPECT_TRUE(Ui::waitUntil([map] { return map->userLocation().coordinate.isValid(); }));
        Ui::waitForReplies();
    }
};

} // namespace

TEST_F(MapViewer, MarksThePointAndStaysThereWhenTheMembersPositionArrives)
{
    MapView* map = open(house(40));
    waitForPosition(map);

    EXPECT_EQ(map->userLocation().coordinate, home);
    EXPECT_EQ(map->userLocation().heading, 90);
    EXPECT_EQ(map->centerCoordinate(), house(40));
    ASSERT_EQ(map->annotations().size(), 1);
    EXPECT_EQ(map->annotations()[0].coordinate, house(40));
    EXPECT_EQ(map->annotations()[0].title, "某市东区长街1");
}

TEST_F(MapViewer, ShowsTheTileServersAttributionAsItIsGiven)
{
    for (const QString attribution : {"", "© <b>图源</b> 贡献者"}) {
        Settings::current().tileAttribution = attribution;
        EXPECT_EQ(attributionOf(open(house(40))), attribution);
    }
    Ui::screenshot("map-viewer");
}

TEST_F(MapViewer, AGeocoderThatFailsLeavesNoMarkerAndOneThatKnowsNothingAnUntitledOne)
{
    const struct {
        QByteArray body;
        int status;
        QStringList titles;
    } cases[] = {{collection({feature("甲馆", 1)}), 500, {}},
                 {"<html>", 200, {}},
                 {R"({"features":{}})", 200, {}},
                 {collection({}), 200, {""}}};
    int asked = 0;
    for (const auto& [body, status, titles] : cases) {
        SCOPED_TRACE(body.data());
        server.respond("/reverse", body, status);
        MapView* map = open(house(40));
        server.waitForRequest("/reverse", ++asked);
        Ui::waitForReplies();

        EXPECT_EQ(map->centerCoordinate(), house(40));
        QStringList shown;
        for (const PointAnnotation& annotation : map->annotations())
            shown.append(annotation.title);
        EXPECT_EQ(shown, titles);
    }
}

TEST_F(MapViewer, APointOutOfRangeShowsNoPlaceAndAsksForNothing)
{
    MapView* map = open({91, 500});
    waitForPosition(map);
    Ui::drag({100, 300}, {200, 400});

    EXPECT_FALSE(map->centerCoordinate().isValid());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MapViewer, FetchesEachVisibleTileOnceWithTheAccessKey)
{
    Settings::current().tileURL += "?key={key}";
    EXPECT_TRUE(MapKit::start("a&b"));
    open(home);
    MapView* map = loadedMap();
    EXPECT_EQ(groundOf(map), Qt::green);
    QStringList expected;
    for (const PlacedTile& tile : MapCamera(home, 17.5, map->size()).tilesIn(map->rect()))
        expected.append(QString("/tiles/18/%1/%2.png?key=a%26b").arg(tile.id.x).arg(tile.id.y));
    QStringList fetched;
    for (const Exchange& request : server.requests(".png"))
        fetched.append(request.path + '?' + request.query);
    EXPECT_THAT(fetched, testing::UnorderedElementsAreArray(expected));

    map->setCenterCoordinate(house(400));
    loadedMap()->setCenterCoordinate(home);
    EXPECT_FALSE(map->isLoading());
}

TEST_F(MapViewer, GivesUpTilesThatLeaveTheViewAndThoseOfAHiddenOrClosedMap)
{
    Clock::setPaused(true);
    server.hold(".png");
    Settings::current().geocoderURL.clear();
    MapView* map = open(home);
    for (int step = 1; step <= 10; ++step)
        map->setCenterCoordinate(house(400 * step));
    Ui::settle();
    const qsizetype inSight = MapCamera(house(4000), 17.5, map->size()).tilesIn(map->rect()).size();
    EXPECT_EQ(Http::pendingCount(), inSight);

    Ui::screen<MapViewController>()->push(new ViewController);
    Ui::settle();
    EXPECT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 0; }));
    Ui::goBack();
    Ui::settle();
    EXPECT_EQ(Http::pendingCount(), inSight);

    Ui::goBack();
    EXPECT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 0; }));
}

TEST_F(MapViewer, MissingTilesAreAskedForAgainWhenTheMapMovesLater)
{
    Clock::setPaused(true);
    server.respond(".png", "no picture");
    open(home);
    MapView* map = loadedMap();
    EXPECT_TRUE(map->takeSnapshot(map->rect()).isNull());
    map->setCenterCoordinate(home);
    EXPECT_FALSE(map->isLoading());

    server.respond(".png", greenTile());
    Clock::advance(5s);
    map->setCenterCoordinate(home);

    EXPECT_EQ(groundOf(loadedMap()), Qt::green);
}

TEST_F(MapViewer, ADragPansAndTheWheelZoomsAroundThePointerWithoutBlankingTheMap)
{
    open(home);
    MapView* map = loadedMap();
    const auto camera = [map] { return MapCamera(map->centerCoordinate(), map->zoomLevel(), map->size()); };
    const QPointF before = camera().pointOf(home);

    Ui::drag({200, 300}, {140, 380});
    const QPointF dragged = camera().pointOf(home);
    EXPECT_LT(QLineF(dragged, before + QPointF(-60, 80)).length(), 0.01);

    loadedMap();
    server.hold(".png");
    QWheelEvent wheel(dragged, map->mapToGlobal(dragged), {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(map, &wheel);
    EXPECT_EQ(map->zoomLevel(), 18.5);
    EXPECT_LT(QLineF(camera().pointOf(home), dragged).length(), 0.01);
    EXPECT_EQ(groundOf(map), Qt::green);
}
