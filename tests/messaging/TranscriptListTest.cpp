#include "messaging/transcript/MTableviewDelegateQmr.h"

#include "messaging/transcript/ModelOfMsgCellImg.h"
#include "messaging/transcript/ModelOfMsgCellOrder.h"
#include "messaging/transcript/ModelOfMsgCellVoice.h"
#include "platform/core/Clock.h"
#include "platform/ui/Screen.h"
#include "support/Ui.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using List = MTableviewDelegateQmr;
using testing::ElementsAre;

namespace {

double at(const QString& moment)
{
    return double(QDateTime::fromString(moment, Qt::ISODate).toSecsSinceEpoch());
}

List::Row text(qint64 id, const QString& words = "您好")
{
    return List::getModelOfMsgCellTxt(MMsgTxt().initMMsgTxt(words, {.msgId = id}), 0);
}

List::Row picture(QSize size)
{
    QImage thumbnail(size, QImage::Format_RGB32);
    thumbnail.fill(Qt::red);
    return List::getModelOfMsgCellImg(MMsgImg().initMMsgImg(thumbnail, "old", {}), 0);
}

QList<qint64> idsOf(const List& list)
{
    QList<qint64> ids;
    for (int row = 0; row < list.nbOfMsg(); ++row)
        ids << list.chatHistory(row).msgId;
    return ids;
}

} // namespace

TEST(TranscriptList, LabelsATimeOnlyWhenItIsOverHalfAnHourFromTheLastLabel)
{
    Clock::setNow(QDateTime::fromString("2016-03-05T12:00:00", Qt::ISODate));
    const std::pair<QString, QString> newestFirst[] = {
        {"2016-03-05T10:00:00", "10:00"},      {"2016-03-05T09:30:00", ""},
        {"2016-03-05T09:20:00", "09:20"},      {"2016-03-04T23:59:00", "昨天 23:59"},
        {"2016-03-04T00:01:00", "昨天 00:01"}, {"2016-03-03T23:00:00", "03月03日 23:00"},
    };
    for (const auto& [moment, label] : newestFirst)
        EXPECT_EQ(List::getTimeCreate(at(moment)), label) << moment.toStdString();
    EXPECT_EQ(List::getTimeCreate(0), "12:00");
    EXPECT_EQ(List::getTimeCreate(0), "");
}

TEST(TranscriptList, SizesBubblesByTheirContent)
{
    EXPECT_EQ(picture({300, 600})->sizeCell, QSizeF(75, 150));
    EXPECT_EQ(picture({600, 300})->sizeCell, QSizeF(150, 75));
    EXPECT_EQ(picture({})->sizeCell, QSizeF(150, 150));

    const QSizeF line = text(1)->sizeCell;
    const QSizeF unbroken = text(1, QString(200, 'W'))->sizeCell;
    EXPECT_LE(unbroken.width(), 0.6 * Screen::width() + 5);
    EXPECT_GT(unbroken.height(), 5 * line.height());
    EXPECT_GT(text(1, "您\n好")->sizeCell.height(), line.height());

    const auto voice = [](float seconds) {
        return List::getModelOfMsgCellVoice(MMsgVoice().initMMsgVoice({}, {}, seconds), 0)->sizeCell;
    };
    EXPECT_LT(voice(2).width(), voice(30).width());
    EXPECT_EQ(voice(1e18F).height(), line.height());
}

TEST(TranscriptList, KeepsAnOrdersPriceExactAndIgnoresValuesOfAnotherType)
{
    const QJsonObject card{{"type", 50}, {"name", "酒店"}, {"price", 1234567.89}, {"id", qint64(1) << 40},
                           {"num", 7},   {"isSend", true}, {"msgId", 99}};
    const auto row =
        List::getModelOfMsgCellOrder(MMsgOrder().initMMsgOrder(card, {.isSend = false, .msgId = 3}), 0);
    const auto& order = static_cast<ModelOfMsgCellOrder&>(*row);
    EXPECT_EQ(order.txt, "酒店订单支付消息");
    EXPECT_EQ(order.price, 1234567.89);
    EXPECT_EQ(order.orderId, qint64(1) << 40);
    EXPECT_EQ(order.num, "");
    EXPECT_EQ(order.msgId, 3);
    EXPECT_FALSE(order.isSend);
}

TEST(TranscriptList, DeletesExactlyTheRowsNamed)
{
    for (const QList<int>& rows : {QList{2, 3}, QList{3, 2}, QList{3, 9, 2, 2, -1}}) {
        List list;
        for (qint64 id = 1; id <= 4; ++id)
            list.appendMsg(text(id));
        list.insertMsgAtFirst(text(0));
        list.deleteMsg(rows);
        EXPECT_THAT(idsOf(list), ElementsAre(0, 1, 4));
    }
}

TEST(TranscriptList, TellsTheCellOfEveryResultOfASend)
{
    List list;
    list.appendMsg(picture({10, 10}));
    auto& row = static_cast<ModelOfMsgCellImg&>(list.chatHistory(0));
    const QSignalSpy writes(&row, &ModelOfMsgCellBasic::statusOfSendWritten);

    list.changeStatusOfSend("elsewhere", 8, 1, StatusOfSend::fail);
    EXPECT_EQ(row.imgUrlOrPath, "old");

    list.changeStatusOfSend("new", 7, 0, StatusOfSend::fail);
    list.changeStatusOfSend("new", 7, 0, StatusOfSend::fail);
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(row.imgUrlOrPath, "new");
    EXPECT_EQ(list.rowOf(7), 0);
}
