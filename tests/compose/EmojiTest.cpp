#include "compose/BarTest.h"

#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "platform/list/CollectionView.h"
#include "platform/list/PageControl.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextView.h"

#include <QLabel>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QString listPath()
{
    return Files::documents() + "/emoji.plist";
}

class EmojiKeyboard : public BarTest {
protected:
    TextView* box() const { return part<TextView>("txtViewOfMsg"); }
    int currentPage() const { return part<PageControl>("pageControl")->currentPage(); }

    static void tapDelete()
    {
        Ui::tap(Ui::waitForWidget("delete key", [](QWidget* widget) {
            const auto* image = qobject_cast<ImageView*>(widget);
            return image && image->imageName() == "emojiDelete";
        }));
    }

    void swipe(int distance) const
    {
        Ui::settle();
        const QPoint start = Ui::centreOf(part("clvOfKeyBoard"));
        Ui::drag(start, start + QPoint(distance, 0));
        Ui::settle();
    }

    /// Opens the recent tab and reads its keys row by row.
    QStringList recentKeys() const
    {
        Ui::tapText("最近");
        auto labels = part("clvOfRecent")->findChildren<QLabel*>();
        labels.removeIf([](QLabel* label) { return !label->isVisible() || label->text().isEmpty(); });
        std::ranges::sort(labels, {}, [](QLabel* label) {
            return std::pair(Ui::centreOf(label).y(), Ui::centreOf(label).x());
        });
        QStringList keys;
        for (const QLabel* label : labels)
            keys << label->text();
        return keys;
    }

    void openWithStoredFile(const QByteArray& file)
    {
        ASSERT_TRUE(Files::write(listPath(), file));
        openScreen();
        Ui::tap("btnOfShowEmoji");
    }
};

} // namespace

TEST_F(EmojiKeyboard, KeysAppendAtTheEndAndDeleteWholeCharacters)
{
    Ui::fill("txtViewOfMsg", "a");
    Ui::pressKey(Qt::Key_Home);
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😀");
    Ui::tapText("☺️");
    EXPECT_EQ(box()->text(), "a😀☺️");
    Ui::screenshot("input-bar-emoji");

    for (const char* rest : {"a😀", "a", "", ""}) {
        tapDelete();
        EXPECT_EQ(box()->text(), rest);
    }
    EXPECT_TRUE(part("textField")->isVisible());

    Ui::tapText("😎");
    EXPECT_FALSE(part("textField")->isVisible());
    Ui::tap("btnOfSend");
    EXPECT_THAT(owner->texts, ElementsAre("😎"));
    EXPECT_EQ(bar->statusOfKeyboard(), StatusOfKeyboard::Emoji);
}

TEST_F(EmojiKeyboard, PagesTurnByADragAndByThePageControl)
{
    Ui::tap("btnOfShowEmoji");
    for (const auto& [distance, page] : {std::pair(120, 0), {-20, 0}, {-120, 1}, {-120, 2}, {120, 1}}) {
        swipe(distance);
        EXPECT_EQ(currentPage(), page);
    }
    EXPECT_TRUE(Ui::shows("😕") && !Ui::shows("😀"));
    EXPECT_EQ(box()->text(), "") << "a drag is no tap";

    const QWidget* dots = part("pageControl");
    Ui::tapAt(Ui::centreOf(dots) + QPoint(dots->width() / 2 - 4, 0));
    Ui::settle();
    EXPECT_EQ(currentPage(), 6);
    Ui::tapText("❕");
    EXPECT_EQ(box()->text(), "❕");
}

TEST_F(EmojiKeyboard, TheRecentTabListsWhatWasUsedAlsoInALaterBar)
{
    Ui::tap("btnOfShowEmoji");
    for (const char* key : {"😀", "😂", "😍", "😀"})
        Ui::tapText(key);

    openScreen();
    Ui::tap("btnOfShowEmoji");
    EXPECT_THAT(recentKeys(), ElementsAre("😀", "😍", "😂"));
    Ui::screenshot("input-bar-recent-emoji");

    Ui::tapText("😂");
    Ui::tapText("😍");
    tapDelete();
    EXPECT_EQ(box()->text(), "😂");
    EXPECT_THAT(recentKeys(), ElementsAre("😀", "😍", "😂")) << "its own keys do not reorder it";
}

TEST_F(EmojiKeyboard, TheRecentListTakesNoBlankKeyAndKeepsWhatAnotherBarAdded)
{
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😀");
    owner->push(new BarOwner);
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😂");
    Ui::goBack();

    auto* pages = part<CollectionView>("clvOfKeyBoard");
    pages->scrollToPage(6);
    Ui::tapText("🏡");
    Ui::tapAt(Ui::centreOf(pages) + QPoint(60, 0));
    const QStringList saved = PropertyList::read(listPath()).value("emoji").toStringList();
    EXPECT_THAT(saved.first(3), ElementsAre("🏡", "😂", "😀"));
}

TEST_F(EmojiKeyboard, TheSelectedTabIsThatOfTheKeysShown)
{
    const auto selectedTab = [this] {
        return std::ranges::max(
                   part("clvOfMenu")->findChildren<QLabel*>(), {},
                   [](const QLabel* tab) { return tab->isVisible() ? tab->font().pixelSize() : 0; })
            ->text();
    };
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("最近");
    EXPECT_EQ(selectedTab(), "最近");
    Ui::tap("btnOfShowEmoji");
    EXPECT_EQ(selectedTab(), "表情");
}

TEST_F(EmojiKeyboard, AFullListKeepsItsDeleteKeyAndFindsEntriesBehindIt)
{
    QVariantList stored(24, "🐶");
    stored << "😁";
    openWithStoredFile(PropertyList::serialise(QVariantMap{{"emoji", stored}}));
    Ui::tapText("😁");

    EXPECT_EQ(recentKeys(), QStringList{"😁"} + QStringList(22, "🐶"));
    const QStringList saved = PropertyList::read(listPath()).value("emoji").toStringList();
    EXPECT_EQ(saved.value(23), "@");
    EXPECT_EQ(saved.count("😁"), 1);
}

TEST_F(EmojiKeyboard, AnUnusableFileStartsAnEmptyList)
{
    for (const QByteArray& file :
         {QByteArray("no list"), PropertyList::serialise(QVariantMap{{"emoji", "😀"}}),
          PropertyList::serialise(QVariantMap{{"emoji", QVariantList{"😀", 7LL}}})}) {
        openWithStoredFile(file);
        EXPECT_THAT(recentKeys(), IsEmpty());
    }
}
