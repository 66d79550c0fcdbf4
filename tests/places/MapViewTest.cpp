#include "compose/places/MapViewController.h"
#include "places/MapServers.h"
#include "platform/map/MapKit.h"
#include "platform/map/TileCache.h"
#include "platform/map/TileFolder.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QWheelEvent>
#include <QtEndian>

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
    loadedMap();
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

namespace {

/// A tile server that says how long its tiles stay as they are.
struct TileCaching : MapViewer {
    TileCaching() { Clock::setPaused(true); }

    /// On a port of its own, so that it can go down; a server on a new port is a new server.
    void startTileServer(const ScriptedServer::Script& answer)
    {
        tiles.emplace();
        tiles->on(".png", answer);
        Settings::current().tileURL = tiles->url() + "/tiles/{z}/{x}/{y}.png";
    }

    static QByteArray httpDate(const QDateTime& moment)
    {
        return QLocale::c().toString(moment.toUTC(), "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1();
    }

    static ScriptedServer::Script tileWith(const QByteArray& headers, int status = 200,
                                           const QByteArray& tile = greenTile())
    {
        return [=](const Exchange& exchange) {
            const QByteArray body = status == 200 ? tile : QByteArray();
            exchange.respondRaw("HTTP/1.1 " + QByteArray::number(status) + " Tile\r\nConnection: close\r\n"
                                + "Content-Type: image/png\r\n" + headers
                                + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        };
    }

    static QByteArray redTile()
    {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(Qt::red);
        return ImageCodec::png(tile);
    }

    /// Opens the map and waits until its tiles have been fetched and stored.
    static MapView* visit()
    {
        open(home);
        MapView* map = loadedMap();
        Ui::finishBackgroundWork();
        return map;
    }

    /// The colour of the tile at the top left of the map, if one is shown there.
    static std::optional<QColor> tileShown(MapView* map)
    {
        const QColor ground = groundOf(map);
        return ground == Qt::green || ground == Qt::red ? std::optional(ground) : std::nullopt;
    }

    /// The tiles asked for, each once: Qt sends a request again by itself when a connection closes early.
    QSet<QString> tilesAskedFor(qsizetype from = 0) const
    {
        QSet<QString> paths;
        for (const Exchange& request : tiles->requests().mid(from))
            paths.insert(request.path);
        return paths;
    }

    /// The tile files on disk, each with its bytes.
    static QMap<QString, QByteArray> storedTiles()
    {
        QMap<QString, QByteArray> stored;
        QDirIterator files(TileCache::folder(), {"*.tile"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            stored.insert(path, Files::read(path).value_or(QByteArray()));
        }
        return stored;
    }

    /// How often each tile was asked for, counting a request that Qt sent again by itself once.
    QMap<QString, int> askedPerTile() const
    {
        QMap<QString, int> counts;
        const QList<Exchange> requests = tiles->requests();
        for (qsizetype index = 0; index < requests.size(); ++index) {
            const bool resent = index > 0 && requests[index].path == requests[index - 1].path;
            counts[requests[index].path] += resent ? 0 : 1;
        }
        return counts;
    }

    std::optional<ScriptedServer> tiles;
};

/// The bytes as a server sends them with `Content-Encoding: gzip`.
QByteArray gzipped(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xedb88320 : 0);
    }
    const auto littleEndian = [](quint32 value) {
        QByteArray four(4, '\0');
        qToLittleEndian(value, four.data());
        return four;
    };
    // qCompress puts the length and a zlib header before the deflated bytes, and a checksum after them.
    const QByteArray deflated = qCompress(bytes).sliced(6).chopped(4);
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10) + deflated + littleEndian(~crc)
           + littleEndian(bytes.size());
}

} // namespace

TEST_F(TileCaching, AStoredTileIsUsedWhileFreshAndThenRevalidated)
{
    const QByteArray modified = httpDate(Clock::now().addDays(-3));
    const struct {
        const char* name;
        QByteArray headers;
        Clock::Duration later;
        ScriptedServer::Script secondAnswer;
        bool asksAgain;
        QByteArray ifNoneMatch;
        QByteArray ifModifiedSince;
        QColor shown;
    } cases[] = {
        {"max-age",
         "Cache-Control: public, max-age=3600\r\n",
         10min,
         tileWith({}, 200, redTile()),
         false,
         {},
         {},
         Qt::green},
        {"expires",
         "Date: " + httpDate(Clock::now()) + "\r\nExpires: " + httpDate(Clock::now().addSecs(3600)) + "\r\n",
         10min,
         tileWith({}, 200, redTile()),
         false,
         {},
         {},
         Qt::green},
        {"age",
         "Cache-Control: max-age=3600\r\nAge: 3590\r\n",
         1min,
         tileWith({}, 200, redTile()),
         true,
         {},
         {},
         Qt::red},
        {"etag",
         "Cache-Control: max-age=60\r\nETag: \"v1\"\r\n",
         2min,
         tileWith({}, 304),
         true,
         "\"v1\"",
         {},
         Qt::green},
        {"last-modified",
         "Cache-Control: no-cache\r\nLast-Modified: " + modified + "\r\n",
         0s,
         tileWith({}, 304),
         true,
         {},
         modified,
         Qt::green},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        startTileServer(tileWith(each.headers));
        visit();
        const qsizetype fetched = tiles->requests().size();

        Clock::advance(each.later);
        tiles->on(".png", each.secondAnswer);
        MapView* map = visit();
        EXPECT_EQ(tilesAskedFor(fetched), each.asksAgain ? tilesAskedFor() : QSet<QString>());
        for (const Exchange& request : tiles->requests().mid(fetched)) {
            EXPECT_EQ(request.headers.value("if-none-match"), each.ifNoneMatch);
            EXPECT_EQ(request.headers.value("if-modified-since"), each.ifModifiedSince);
        }
        EXPECT_EQ(tileShown(map), each.shown);
    }
}

TEST_F(TileCaching, WithTheServerDownAMapSeenOnceOpensFromDiskUnlessItsTilesWereNotToBeStored)
{
    const std::pair<QByteArray, std::optional<QColor>> cases[] = {
        {"Cache-Control: max-age=60\r\n", Qt::green},
        {"", Qt::green},
        {"Cache-Control: no-store\r\n", std::nullopt},
    };
    for (const auto& [headers, shown] : cases) {
        SCOPED_TRACE(headers.data());
        startTileServer(tileWith(headers));
        EXPECT_EQ(tileShown(visit()), Qt::green);
        Clock::advance(2min);
        tiles.reset();
        EXPECT_EQ(tileShown(visit()), shown);
    }
}

TEST_F(TileCaching, TilesAreKeptInTheCachesFolderUnderTheirNumbersAlone)
{
    startTileServer(tileWith("Cache-Control: max-age=60\r\nETag: \"../../x\"\r\n"));
    MapView* map = visit();
    QStringList expected{"source"};
    for (const PlacedTile& tile : MapCamera(home, 17.5, map->size()).tilesIn(map->rect()))
        expected.append(QString("18/%1/%2.tile").arg(tile.id.x).arg(tile.id.y));
    QStringList kept;
    QDirIterator files(Files::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        kept.append(files.next());
    const QString folder = Files::home() + "/Caches/Tiles/";
    kept.removeIf([&](const QString& path) { return !path.startsWith(folder); });
    for (QString& path : kept)
        path.remove(0, folder.size());
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(expected));
}

TEST_F(TileCaching, ARevalidationGivesTheTileTheLifetimeAndValidatorsThatItsAnswerCarries)
{
    const struct {
        const char* name;
        QByteArray notModified;
        Clock::Duration unaskedFor;
        QByteArray nextIfNoneMatch;
    } cases[] = {
        {"new lifetime", "Cache-Control: max-age=3600\r\nETag: \"v2\"\r\n", 59min, "\"v2\""},
        {"stored lifetime", "ETag: \"v2\"\r\n", 50s, "\"v2\""},
        {"no lifetime", "Cache-Control: no-cache\r\n", 0s, "\"v1\""},
    };
    for (const auto& [name, notModified, unaskedFor, nextIfNoneMatch] : cases) {
        SCOPED_TRACE(name);
        startTileServer(tileWith("Cache-Control: max-age=60\r\nETag: \"v1\"\r\n"));
        visit();
        Clock::advance(2min);
        tiles->on(".png", tileWith(notModified, 304));
        qsizetype asked = tiles->requests().size();
        EXPECT_EQ(tileShown(visit()), Qt::green);
        EXPECT_EQ(tilesAskedFor(asked), tilesAskedFor());

        Clock::advance(unaskedFor);
        asked = tiles->requests().size();
        EXPECT_EQ(tileShown(visit()), Qt::green);
        EXPECT_EQ(tilesAskedFor(asked).isEmpty(), unaskedFor > 0s);

        Clock::advance(2min);
        asked = tiles->requests().size();
        visit();
        ASSERT_GT(tiles->requests().size(), asked);
        for (const Exchange& request : tiles->requests().mid(asked))
            EXPECT_EQ(request.headers.value("if-none-match"), nextIfNoneMatch);
    }
}

TEST_F(TileCaching, ABodyThatIsNoPictureIsNeitherStoredNorDrawnAndTheSquareIsFilledOnceOneComes)
{
    const std::pair<const char*, ScriptedServer::Script> cases[] = {
        {"no picture", tileWith("Cache-Control: max-age=3600\r\n", 200, "<html>no tile</html>")},
        {"labelled gzip",
         tileWith("Cache-Control: max-age=3600\r\nContent-Encoding: gzip\r\n", 200, gzipped(greenTile()))},
        {"unlabelled gzip", tileWith("Cache-Control: max-age=3600\r\n", 200, gzipped(greenTile()))},
        {"longer than a tile", tileWith("Cache-Control: max-age=3600\r\n", 200,
                                        greenTile() + QByteArray(TileCache::tileSizeLimit, '\0'))},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        startTileServer(answer);
        MapView* map = visit();
        EXPECT_EQ(tileShown(map), std::nullopt);
        EXPECT_THAT(storedTiles(), testing::IsEmpty());

        tiles->on(".png", tileWith("Cache-Control: max-age=3600\r\n"));
        Clock::advance(5s);
        map->setCenterCoordinate(home);
        EXPECT_EQ(tileShown(loadedMap()), Qt::green);
        Ui::finishBackgroundWork();
        EXPECT_EQ(storedTiles().size(), tilesAskedFor().size());
        Ui::goBack();
    }
}

TEST_F(TileCaching, AServerThatSendsNoPicturesIsAskedLessAndLessOftenHoweverTheMapMoves)
{
    startTileServer(tileWith("Cache-Control: max-age=3600\r\n", 200, "no tile"));
    MapView* map = visit();
    for (int second = 1; second <= 60; ++second) {
        Clock::advance(1s);
        map->setCenterCoordinate(second % 2 == 0 ? home : house(4000));
        loadedMap();
    }
    // After 5, 10, 20 and 40 seconds; with a fixed pause, or a fresh start each time the tile comes back into
    // view, it would be dozens of times.
    for (const int count : askedPerTile())
        EXPECT_LE(count, 4);
}

TEST_F(TileCaching, AStoredTileThatNoLongerDecodesIsRemovedAndFetchedWhole)
{
    const auto damageBody = [](const QByteArray& file) { return file.first(file.indexOf("\n\n") + 2) + "x"; };
    const struct {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;
        Clock::Duration later;
    } cases[] = {
        {"fresh, body damaged", damageBody, 0s},
        {"stale, body damaged", damageBody, 2h},
        {"unreadable", [](const QByteArray&) { return QByteArray("not a tile"); }, 0s},
    };
    const QByteArray headers = "Cache-Control: max-age=3600\r\nETag: \"v1\"\r\n";
    const auto damageStored = [](const auto& damage) {
        const QMap<QString, QByteArray> stored = storedTiles();
        for (auto tile = stored.begin(); tile != stored.end(); ++tile)
            ASSERT_TRUE(Files::write(tile.key(), damage(tile.value())));
    };
    for (const auto& [name, damage, later] : cases) {
        SCOPED_TRACE(name);
        startTileServer(tileWith(headers));
        visit();
        const QStringList stored = storedTiles().keys();
        ASSERT_FALSE(stored.isEmpty());

        damageStored(damage);
        Clock::advance(later);
        // The tile has changed meanwhile, but a revalidation would hear that it has not.
        tiles->on(".png", [headers](const Exchange& exchange) {
            tileWith(headers, exchange.headers.contains("if-none-match") ? 304 : 200, redTile())(exchange);
        });
        EXPECT_EQ(tileShown(visit()), Qt::red);
        EXPECT_EQ(storedTiles().keys(), stored);
        for (const QByteArray& file : storedTiles())
            EXPECT_TRUE(file.endsWith(redTile()));

        damageStored(damage);
        Clock::advance(later);
        tiles->on(".png", tileWith({}, 503));
        EXPECT_EQ(tileShown(visit()), std::nullopt);
        EXPECT_THAT(storedTiles(), testing::IsEmpty());
    }
}

TEST_F(TileCaching, TheTilesOnDiskStayWithinTheirLimitWhileTheMapIsUsed)
{
    startTileServer(tileWith("Cache-Control: max-age=3600\r\n"));
    const qint64 fileSize = greenTile().size() + 100;
    const qint64 limit = 10 * fileSize;
    const TileCache cache(limit);
    QObject owner;
    int received = 0;
    for (int x = 0; x < 40; ++x) {
        const TileId id{18, x, 0};
        cache.fetch(id, tiles->url() + QString("/tiles/18/%1/0.png").arg(x), &owner,
                    {&owner, [&received](const QImage& picture) { received += picture.isNull() ? 0 : 1; }});
        EXPECT_TRUE(Ui::waitUntil([&] { return received == x + 1; }));
        Ui::finishBackgroundWork();
        qint64 used = 0;
        for (const QByteArray& file : storedTiles())
            used += file.size();
        EXPECT_LE(used, limit);
        EXPECT_TRUE(storedTiles().contains(TileCache::folder() + QString("/18/%1/0.tile").arg(x)));
    }
}

TEST(TileCacheSize, TheTilesWrittenLongestAgoGoFirst)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const int age : {3, 1, 2, 4}) {
        const QString path = TileCache::folder() + QString("/1/%1/0.tile").arg(age);
        ASSERT_TRUE(Files::write(path, QByteArray(100, 'x')));
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::Append));
        file.setFileTime(now.addDays(-age), QFile::FileModificationTime);
    }
    TileFolder::prune(250);
    QStringList kept;
    for (int age = 1; age <= 4; ++age) {
        if (QFile::exists(TileCache::folder() + QString("/1/%1/0.tile").arg(age)))
            kept.append(QString::number(age));
    }
    EXPECT_THAT(kept, testing::ElementsAre("1", "2"));
}
