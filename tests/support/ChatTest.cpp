#include "support/ChatTest.h"

#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "ChatVc/View/ChatCell.h"
#include "compose/inputbar/InputV.h"
#include "compose/places/UserLocationViewController.h"
#include "foundation/account/UserModel.h"
#include "messaging/transcript/ModelOfMsgCellTxt.h"
#include "platform/list/TableView.h"

#include <QThreadPool>

namespace {

int fromStart(const MTableviewDelegateQmr& list, int index)
{
    const int row = index < 0 ? list.nbOfMsg() + index : index;
    if (row < 0 || row >= list.nbOfMsg())
        throw std::out_of_range("The transcript has no row " + std::to_string(index));
    return row;
}

QString contentOf(const ModelOfMsgCellBasic& model)
{
    using enum TypeOfMsg;
    if (const auto* text = dynamic_cast<const ModelOfMsgCellTxt*>(&model))
        return text->txt;
    if (model.typeMsg == VoiceMine || model.typeMsg == VoiceOfCustomer)
        return "[voice]";
    if (model.typeMsg == ImgMine || model.typeMsg == ImgOfCustomer)
        return "[picture]";
    return model.typeMsg == LocationMine ? "[place]" : "[order]";
}

void tapTile(const QString& title)
{
    // The tiles stay open after one was used.
    if (Ui::find<InputV>()->statusOfKeyboard() != StatusOfKeyboard::MoreAction)
        Ui::tap("btnOfMoreAction");
    Ui::tapText(title);
}

} // namespace

ChatTest::ChatTest()
{
    usesWebEngine = false;
}

void ChatTest::openChat()
{
    if (UserModel::shareManager().token.isEmpty())
        signIn();
    Ui::tap("tab1");
    Ui::waitForScreen<ChatViewController>();
}

void ChatTest::closeChat()
{
    const QPointer closed = &chat();
    Ui::goBack();
    // An open panel of the input bar takes the first Esc.
    if (Ui::screen<ChatViewController>() == closed)
        Ui::goBack();
    ASSERT_TRUE(Ui::waitUntil([&] { return closed.isNull(); }));
}

void ChatTest::sendText(const QString& text)
{
    Ui::fill("txtViewOfMsg", text);
    Ui::pressKey(Qt::Key_Return);
}

void ChatTest::speakFor(Clock::Duration time, const QString& screenshotName)
{
    Ui::tap("btnOfChangingMsgStyle");
    Ui::settle();
    const QPoint button = Ui::centreOf(Ui::find("btnOfVoice"));
    Ui::press(button);
    Clock::advance(time);
    if (!screenshotName.isEmpty())
        Ui::screenshot(screenshotName);
    Ui::release(button);
}

void ChatTest::sendPhoto(const QString& fileName)
{
    tapTile("相册");
    Ui::tap("photo:" + fileName);
    Ui::tap("pickerDone");
    Ui::waitForScreen<ChatViewController>();
}

void ChatTest::openPlacePicker()
{
    tapTile("发送地址");
    Ui::waitForScreen<UserLocationViewController>();
    ASSERT_TRUE(Ui::waitForText("澜庭酒店"));
}

void ChatTest::pullHistory()
{
    table().setContentOffset(0);
    const QPoint start = Ui::centreOf(&table()) - QPoint(0, 150);
    Ui::drag(start, start + QPoint(0, 200));
    ASSERT_TRUE(Ui::waitUntil([] { return !table().isMoving(); }));
}

ChatViewController& ChatTest::chat()
{
    auto* screen = Ui::screen<ChatViewController>();
    return screen ? *screen : *Ui::waitForScreen<ChatViewController>();
}

TableView& ChatTest::table()
{
    return *chat().findChild<TableView*>("transcript");
}

ModelOfMsgCellBasic& ChatTest::row(int index)
{
    const MTableviewDelegateQmr& list = chat().transcript()->list();
    return list.chatHistory(fromStart(list, index));
}

ChatCell& ChatTest::cell(int index)
{
    const IndexPath path{.row = fromStart(chat().transcript()->list(), index)};
    Ui::settle();
    table().scrollToRow(path);
    return *static_cast<ChatCell*>(table().cellForRow(path));
}

QPoint ChatTest::bubbleCentre(int index)
{
    const ChatCell& shown = cell(index);
    // A bubble may be taller than the screen.
    const QRect visible = shown.bubbleFrame() & shown.visibleRegion().boundingRect();
    return shown.mapTo(shown.window(), visible.center());
}

void ChatTest::tapBubble(int index)
{
    Ui::tapAt(bubbleCentre(index));
}

void ChatTest::choose(int index, const QString& command)
{
    const QPoint point = bubbleCentre(index);
    Ui::press(point);
    Clock::advance(600ms);
    Ui::release(point);
    Ui::tapText(command);
}

QStringList ChatTest::transcript()
{
    const QStringList marks{"", "!", "…"};
    QStringList rows;
    for (int index = 0; index < chat().transcript()->list().nbOfMsg(); ++index) {
        const ModelOfMsgCellBasic& model = row(index);
        rows << (model.isSend ? ">" : "") + contentOf(model) + marks[int(model.statusOfSend())];
    }
    return rows;
}

void ChatTest::expectTranscript(const QStringList& rows)
{
    if (!Ui::waitUntil([&] { return transcript() == rows; }))
        throw std::runtime_error(
            ("Expected " + rows.join(" | ") + ", not " + transcript().join(" | ")).toStdString());
}

const QList<Staff::Received>& ChatTest::waitForStaff(qsizetype count)
{
    if (!Ui::waitUntil([&] { return staff.received().size() >= count; }))
        throw std::runtime_error("The staff received only " + std::to_string(staff.received().size()));
    return staff.received();
}

void ChatTest::screenshot(const QString& name)
{
    // A picture is fetched, decoded and shrunk, each step after the one before.
    for (int step = 0; step < 3; ++step) {
        QThreadPool::globalInstance()->waitForDone();
        Ui::waitForReplies();
    }
    ASSERT_TRUE(Ui::waitUntil([] { return !table().isMoving(); }));
    Ui::screenshot(name);
}

QImage ChatTest::photo(QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}
