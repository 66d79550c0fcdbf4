#include "compose/places/SearchAddressViewController.h"
#include "compose/places/UserLocationViewController.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/widgets/PLDNavControllerViewController.h"
#include "places/MapServers.h"
#include "platform/list/TableView.h"
#include "platform/ui/Images.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Chat : ViewController, LocationReceiver {
    void sendLocation(const QImage& picture, const QString& addressStr, const QGeoCoordinate& pt) override
    {
        snapshot = picture;
        addresses.append(addressStr);
        point = pt;
    }

    QImage snapshot;
    QStringList addresses;
    QGeoCoordinate point;
};

struct Picker : MapServers {
    void open()
    {
        chat = new Chat;
        Ui::showScreen(chat);
        auto* picker = new UserLocationViewController;
        picker->vcChat = chat;
        chat->present(new PLDNavControllerViewController(picker));
        Ui::waitForScreen<UserLocationViewController>();
    }

    void openAndLocate()
    {
        const int earlier = int(server.requests("/reverse").size());
        open();
        server.waitForRequest("/reverse", earlier + 1);
        Ui::waitForReplies();
        loadedMap();
    }

    static void search(const QString& text)
    {
        Ui::tap("btnLocation");
        Ui::waitForScreen<SearchAddressViewController>();
        Ui::fill("txfSearch", text);
    }

    void send() const
    {
        Ui::tapText("发送");
        EXPECT_EQ(Ui::waitForScreen<Chat>(), chat);
    }

    /// The rows on screen as "title/subtitle", with a star on the chosen one.
    static QStringList rows()
    {
        auto* table = Ui::find<TableView>();
        QStringList texts;
        for (const IndexPath path : table->visibleRows()) {
            const TableViewCell* cell = table->cellForRow(path);
            texts.append(cell->findChild<QLabel*>("lblTitle")->text() + '/'
                         + cell->findChild<QLabel*>("lblSubtitle")->text()
                         + (cell->findChild<QWidget*>("imgvChoose")->isVisible() ? "*" : ""));
        }
        return texts;
    }

    Chat* chat = nullptr;
};

} // namespace

TEST_F(Picker, ShowsTheTileServersAttributionAboveTheList)
{
    Settings::current().tileAttribution = "© 图源 贡献者";
    openAndLocate();
    EXPECT_EQ(attributionOf(Ui::find<MapView>()), "© 图源 贡献者");
    Ui::screenshot("map-picker");
}

TEST_F(Picker, ListsThePlacesAroundTheMemberAndSendsTheFirstRowWithoutATap)
{
    openAndLocate();

    EXPECT_EQ(server.waitForRequest("/reverse").form()["lat"].toDouble(), home.latitude());
    EXPECT_EQ(loadedMap()->centerCoordinate(), home);
    EXPECT_THAT(rows(), ElementsAre("/东区长街1*", "甲馆/东区长街1", "乙店/东区长街2", "丙园/东区长街3"));
    send();

    EXPECT_THAT(chat->addresses, ElementsAre("某市东区长街1"));
    EXPECT_EQ(chat->point, house(1));
    EXPECT_EQ(chat->snapshot.size(), (imageBubbleMaxSize() * 2).toSize());
    EXPECT_EQ(chat->snapshot.pixelColor(0, 0), Qt::green);
    EXPECT_NE(chat->snapshot.pixelColor(chat->snapshot.rect().center() - QPoint(0, 12)), Qt::green)
        << "No marker";
}

TEST_F(Picker, ATapMovesTheMarkerAndChoosesWhatIsSent)
{
    openAndLocate();

    Ui::tapText("乙店");

    EXPECT_THAT(rows(), ElementsAre("/东区长街1", "甲馆/东区长街1", "乙店/东区长街2*", "丙园/东区长街3"));
    const MapView* map = loadedMap();
    EXPECT_EQ(map->centerCoordinate(), house(2));
    ASSERT_EQ(map->annotations().size(), 1);
    EXPECT_EQ(map->annotations()[0].title, "东区长街2");
    send();
    EXPECT_THAT(chat->addresses, ElementsAre("某市东区长街2乙店"));
    EXPECT_EQ(chat->point, house(2));
}

TEST_F(Picker, TheSnapshotShowsThePlaceThatIsSentWhereverTheMapWasMoved)
{
    openAndLocate();
    Ui::tapText("乙店");
    const QPoint middle = Ui::centreOf(loadedMap());
    Ui::drag(middle, middle + QPoint(150, 0));
    send();

    EXPECT_NE(chat->snapshot.pixelColor(chat->snapshot.rect().center() - QPoint(0, 12)), Qt::green);
}

TEST_F(Picker, WhenTheGeocoderFailsAfterASearchTheEarlierChoiceIsNotSent)
{
    openAndLocate();
    server.respond("/api", collection({feature("远楼", 90)}));
    server.respond("/reverse", {}, 500);
    search("远");
    Ui::tapText("某市东区远楼");
    Ui::waitForScreen<UserLocationViewController>();
    Ui::waitForReplies();

    EXPECT_THAT(rows(), ElementsAre("/东区长街1", "甲馆/东区长街1", "乙店/东区长街2", "丙园/东区长街3"));
    Ui::tapText("发送");
    EXPECT_TRUE(Ui::shows("没有选择地址,确定取消发送吗"));
}

TEST_F(Picker, APositionThatComesAfterASearchDoesNotReplaceIt)
{
    auto* picker = new UserLocationViewController;
    PhoneWindow::shared().setRootViewController(new PLDNavControllerViewController(picker));
    PhoneWindow::shared().show();
    // No event has been handled yet, so the first position is still on its way.
    picker->finishSearch({}, house(90));

    const MapView* map = loadedMap();
    ASSERT_TRUE(Ui::waitUntil([map] { return map->userLocation().coordinate.isValid(); }));
    Ui::waitForReplies();
    EXPECT_EQ(map->centerCoordinate(), house(90));
}

TEST_F(Picker, TwoQuickTapsSendOnce)
{
    openAndLocate();
    const QPoint button = Ui::centreOf(Ui::find("rightNavBarItem"));

    Ui::tapAt(button);
    Ui::tapAt(button);

    EXPECT_EQ(Ui::waitForScreen<Chat>()->addresses.size(), 1);
}

TEST_F(Picker, TheListAfterASearchChoosesItsFirstRow)
{
    openAndLocate();
    Ui::tapText("乙店");
    server.respond("/api", collection({feature("远楼", 90)}));
    server.respond("/reverse", collection({feature("远楼", 90), feature("邻铺", 91)}));

    search("远");
    Ui::tapText("某市东区远楼");
    Ui::waitForScreen<UserLocationViewController>();
    Ui::waitForReplies();

    EXPECT_THAT(rows(), ElementsAre("/东区长街90*", "远楼/东区长街90", "邻铺/东区长街91"));
    send();
    EXPECT_EQ(chat->point, house(90));
}

TEST_F(Picker, WithNoNamedPlaceNearbyThePointItselfIsSent)
{
    server.respond("/reverse", collection({feature("", 7)}));
    openAndLocate();

    EXPECT_THAT(rows(), ElementsAre("/东区长街7*"));
    send();
    EXPECT_THAT(chat->addresses, ElementsAre("某市东区长街7"));
    EXPECT_EQ(chat->point, home);
}

TEST_F(Picker, WithoutTilesTheBrokenPictureIsSent)
{
    server.respond(".png", {}, 404);
    openAndLocate();
    send();

    EXPECT_FALSE(chat->snapshot.isNull());
    EXPECT_EQ(chat->snapshot, Images::named("broken"));
}

TEST_F(Picker, WithoutAPositionTheMemberIsAskedAndCanStillSearch)
{
    setPositionLog("no sentence\r\n");
    server.respond("/api", collection({feature("甲馆", 1)}));
    open();

    Ui::tapText("发送");
    EXPECT_TRUE(Ui::waitForText("没有选择地址,确定取消发送吗"));
    Ui::settle();
    Ui::screenshot("location-picker-without-position");
    Ui::tapText("继续选择");
    search("甲");
    Ui::tapText("甲馆");
    ASSERT_TRUE(Ui::waitForText("乙店"));
    send();

    EXPECT_EQ(chat->point, house(1));
}

TEST_F(Picker, AGeocoderThatFailsOrTalksNonsenseLeavesNothingToSend)
{
    const std::pair<QByteArray, int> replies[] = {
        {collection({feature("甲馆", 1)}), 500},
        {"<html>", 200},
        {"[1]", 200},
        {R"({"features":{}})", 200},
        {R"({"features":[7,{"geometry":{"coordinates":["a",1]}},{"geometry":{"coordinates":[120,95]}}]})",
         200}};
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.data());
        server.respond("/reverse", body, status);
        openAndLocate();
        EXPECT_THAT(rows(), IsEmpty());
        EXPECT_THAT(loadedMap()->annotations(), IsEmpty());

        Ui::tapText("发送");
        Ui::tapText("取消发送");
        EXPECT_THAT(Ui::waitForScreen<Chat>()->addresses, IsEmpty());
    }
}

TEST_F(Picker, CancellingSendsNothingEvenWithAReplyOnItsWay)
{
    server.hold("/reverse");
    open();
    const Exchange request = server.waitForRequest("/reverse");

    Ui::tapText("取消");
    Ui::waitForScreen<Chat>();
    request.respond(collection({feature("甲馆", 1)}));
    Ui::waitForReplies();

    EXPECT_THAT(chat->addresses, IsEmpty());
}

TEST_F(Picker, ClosesWithoutSendingWhenTheChatIsGone)
{
    openAndLocate();
    auto other = std::make_unique<Chat>();
    Ui::screen<UserLocationViewController>()->vcChat = other.get();
    other.reset();

    send();

    EXPECT_THAT(chat->addresses, IsEmpty());
}

TEST_F(Picker, ScrollingTheListShrinksTheMapAndPullingItEnlargesIt)
{
    server.respond("/reverse", collection(QList<QJsonObject>(15, feature("甲馆", 1))));
    openAndLocate();
    const MapView* map = loadedMap();
    auto* list = Ui::find<TableView>();
    const int large = map->height();

    list->setContentOffset(10);
    Ui::settle();
    EXPECT_EQ(map->height(), large);
    list->setContentOffset(11);
    Ui::settle();
    EXPECT_EQ(map->height(), qRound(map->width() / 3.0) + 20);
    EXPECT_EQ(list->y(), map->height() + 15);

    list->setContentOffset(0);
    Ui::settle();
    EXPECT_LT(map->height(), large);
    Ui::drag(Ui::centreOf(list) - QPoint(0, 130), Ui::centreOf(list) + QPoint(0, 130));
    Ui::settle();
    EXPECT_EQ(map->height(), large);
}

TEST_F(Picker, SuggestionsAreThoseOfTheNewestRequestThatSucceeded)
{
    server.hold("/api");
    open();
    search("a");
    const Exchange older = server.waitForRequest("/api");
    Ui::type("+");
    const Exchange newer = server.waitForRequest("/api", 2);
    EXPECT_EQ(newer.form()["q"], "a+");

    newer.respond(collection({feature("新楼", 1), feature("", 2)}));
    ASSERT_TRUE(Ui::waitForText("新楼"));
    older.respond(collection({feature("旧楼", 1)}));
    Ui::pressKey(Qt::Key_Return);
    server.waitForRequest("/api", 3).respond({}, 500);
    Ui::waitForReplies();
    EXPECT_THAT(rows(), ElementsAre("新楼/某市东区新楼", "长街2/某市东区长街2"));

    Ui::tap("txfSearch");
    Ui::tap("clearButton");
    Ui::pressKey(Qt::Key_Return);
    Ui::waitForReplies();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(server.requests("/api").size(), 3);
}

TEST_F(Picker, AnAnswerThatComesAfterTheFieldWasEmptiedIsDropped)
{
    server.hold("/api");
    open();
    search("a");
    const Exchange deleted = server.waitForRequest("/api");
    Ui::pressKey(Qt::Key_Backspace);
    deleted.respond(collection({feature("旧楼", 1)}));
    Ui::waitForReplies();
    EXPECT_THAT(rows(), IsEmpty());

    Ui::type("b");
    const Exchange cleared = server.waitForRequest("/api", 2);
    Ui::tap("clearButton");
    cleared.respond(collection({feature("旧楼", 1)}));
    Ui::waitForReplies();
    EXPECT_THAT(rows(), IsEmpty());

    Ui::type("c");
    server.waitForRequest("/api", 3).respond(collection({feature("新楼", 1)}));
    EXPECT_TRUE(Ui::waitForText("新楼"));
}

TEST_F(Picker, TextIsSearchedForOnlyOnceTheInputMethodCommitsIt)
{
    open();
    search("");
    QInputMethodEvent composing("jiu", {});
    QCoreApplication::sendEvent(Ui::find<TextField>(), &composing);
    Ui::waitForReplies();
    QInputMethodEvent commit;
    commit.setCommitString("酒");
    QCoreApplication::sendEvent(Ui::find<TextField>(), &commit);
    Ui::waitForReplies();

    ASSERT_EQ(server.requests("/api").size(), 1);
    EXPECT_EQ(server.requests("/api")[0].form()["q"], "酒");
}
