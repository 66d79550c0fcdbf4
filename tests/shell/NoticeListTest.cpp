#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/notices/CardListController.h"
#include "support/AppTest.h"

#include <QJsonArray>

using NoticeList = ScriptedAppTest;
using DemoNotices = AppTest;

TEST_F(NoticeList, ShowsWhateverTheServerSendsInPlaceOfTheEmptyView)
{
    signIn();
    server.succeed("/user/receive/msg", QJsonValue::Undefined);
    auto* list = push(new CardListController);
    ASSERT_TRUE(Ui::waitForText("暂无通知记录"));
    Ui::screenshot("notices-empty");

    const QJsonArray notices{QJsonObject{{"title", "新礼遇"},
                                         {"created", "昨天"},
                                         {"img", "i/1"},
                                         {"brief", QString(300, u'长')},
                                         {"params", "{"}},
                             QJsonObject{{"title", QJsonValue()}, {"img", QJsonArray()}, {"params", 7}}};
    server.succeed("/user/receive/msg", QJsonObject{{"list", notices}});
    Ui::drag({150, 100}, {150, 400});
    ASSERT_TRUE(Ui::waitForText("新礼遇"));
    EXPECT_FALSE(Ui::shows("暂无通知记录"));
    EXPECT_EQ(server.waitForRequest("/i/1").query,
              "imageMogr2/thumbnail/!640x320r/gravity/Center/crop/640x320");
    const auto* brief = list->tableView()->cellForRow({.section = 0, .row = 0})->findChild<Label*>("brife");
    EXPECT_LE(brief->heightForWidth(brief->width()), brief->height());

    Ui::tapText("新礼遇");
    Ui::settle();
    EXPECT_EQ(Ui::screen<CardListController>(), list);
}

TEST_F(DemoNotices, FillThreePagesWithPictures)
{
    usesWebEngine = false;
    signIn();
    auto* list = push(new CardListController);
    for (int page = 0; page < 4; ++page) {
        Ui::waitForReplies();
        list->dataToUpdate();
    }
    EXPECT_TRUE(list->pager().hasEnded());
    EXPECT_EQ(list->tableView()->numberOfSections(), 24);
    const auto loaded = [](QWidget* view) {
        return view->objectName() == "img" && !qobject_cast<ImageView*>(view)->image().isNull();
    };
    EXPECT_TRUE(Ui::waitUntil([&] { return Ui::visibleWidgets(loaded).size() == 2; }));
    Ui::screenshot("notices");
}
