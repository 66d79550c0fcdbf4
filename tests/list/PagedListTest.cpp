#include "foundation/widgets/EditeMineTableViewCell.h"
#include "foundation/widgets/PagedListViewController.h"
#include "platform/core/Settings.h"
#include "platform/ui/Label.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr auto path = "/wallet/seq";
constexpr auto emptyText = "暂无交易记录";

class Words : public PagedListViewController {
public:
    Words()
        : PagedListViewController(KAPIServiceExtension::walletSeq, emptyText, "nilJiaoYi")
    {
    }

private:
    void removeAllRecords() override { m_words.clear(); }
    void appendRecords(const QJsonArray& list) override
    {
        for (const QJsonValue word : list)
            m_words += word.toString(word["word"].toString());
    }
    int numberOfRows(int) const override { return static_cast<int>(m_words.size()); }
    int heightForRow(IndexPath) const override { return 50; }

    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override
    {
        auto* cell = table.dequeue<EditeMineTableViewCell>();
        cell->leftLabel()->setText(m_words[indexPath.row]);
        return cell;
    }

    QStringList m_words;
};

class PagedList : public testing::Test {
protected:
    PagedList()
    {
        Settings::current().baseURL = server.url();
        server.hold(path);
        Ui::showScreen(list);
    }

    static void pull(int from, int to)
    {
        Ui::drag({100, from}, {100, to});
        Clock::advance(1s);
    }

    static void pullDown() { pull(150, 450); }
    static void pullUp() { pull(450, 150); }
    static QJsonObject page(const QStringList& words)
    {
        return {{"list", QJsonArray::fromStringList(words)}};
    }

    void answer(int request, const QJsonValue& data)
    {
        server.waitForRequest(path, request).succeed(data);
        awaitPager();
    }

    void awaitPager() const
    {
        ASSERT_TRUE(Ui::waitUntil([this] { return !list->pager().isLoading(); }));
        Clock::advance(1s);
    }

    QStringList rows() const
    {
        QStringList texts;
        for (const IndexPath row : list->tableView()->visibleRows())
            texts << list->tableView()->cellForRow(row)->findChild<Label*>("leftLabel")->text();
        return texts;
    }

    QStringList pagesAskedFor() const
    {
        QStringList pages;
        for (const Exchange& request : server.requests(path))
            pages << request.form()["pageNum"];
        return pages;
    }

    ScriptedServer server;
    Words* list = new Words;
};

TEST_F(PagedList, AddsPagesUntilTheEndAndStartsAgainOnAPullDown)
{
    list->dataToUpdate();
    answer(1, page({"a", "b"}));
    pullUp();
    answer(2, page({"c"}));
    pullUp();
    answer(3, {});
    EXPECT_THAT(rows(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(list->tableView()->loadMoreFooter(), nullptr);

    list->dataToUpdate();
    pullDown();
    answer(4, page({"x"}));
    EXPECT_THAT(rows(), ElementsAre("x"));
    pullUp();
    answer(5, page({"y"}));
    EXPECT_THAT(rows(), ElementsAre("x", "y"));
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "3", "1", "2"));
}

TEST_F(PagedList, ARecordThatANewOnePushedOntoTheNextPageIsShownOnce)
{
    const auto record = [](const QJsonValue& id, const QString& word) {
        return QJsonObject{{"id", id}, {"word", word}};
    };
    answer(1, QJsonObject{{"list", QJsonArray{record(3, "c"), record({}, "no id"), record(2, "b")}}});
    pullUp();
    answer(2, QJsonObject{{"list", QJsonArray{record("2", "b"), record({}, "no id"), record(1, "a")}}});
    EXPECT_THAT(rows(), ElementsAre("c", "no id", "b", "no id", "a"));

    pullDown();
    answer(3, QJsonObject{{"list", QJsonArray{record(4, "d"), record(3, "c")}}});
    EXPECT_THAT(rows(), ElementsAre("d", "c"));
}

TEST_F(PagedList, APullDownMakesAnEarlierAnswerStale)
{
    answer(1, page({"a"}));
    pullUp();
    const Exchange stale = server.waitForRequest(path, 2);
    pullDown();
    answer(3, page({"fresh"}));
    stale.succeed(page({"stale"}));
    Ui::waitForReplies();
    EXPECT_THAT(rows(), ElementsAre("fresh"));
    EXPECT_EQ(list->pager().index(), 2);
    EXPECT_FALSE(list->tableView()->loadMoreFooter()->isRefreshing());
}

TEST_F(PagedList, APageThatFailsIsAskedForAgain)
{
    answer(1, page({"a"}));
    int request = 1;
    for (const QByteArray reply : {R"({"success":false,"code":"1003"})", "not JSON", "[]"}) {
        pullUp();
        server.waitForRequest(path, ++request).respond(reply);
        awaitPager();
        EXPECT_FALSE(list->tableView()->loadMoreFooter()->isRefreshing()) << reply.toStdString();
    }
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "2", "2"));
    EXPECT_THAT(rows(), ElementsAre("a"));
}

TEST_F(PagedList, AnEmptyListCanBePulledAndItsEmptyViewGoesWhenRowsCome)
{
    answer(1, {});
    EXPECT_TRUE(Ui::shows(emptyText));
    pullDown();
    answer(2, page({"a"}));
    EXPECT_FALSE(Ui::shows(emptyText));

    pullDown();
    answer(3, {});
    EXPECT_TRUE(Ui::shows(emptyText));
    EXPECT_THAT(rows(), ElementsAre());
}

} // namespace
