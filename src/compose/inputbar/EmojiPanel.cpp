#include "compose/inputbar/EmojiPanel.h"

#include "compose/inputbar/EmojiKeys.h"
#include "compose/inputbar/EmojiMenu.h"
#include "compose/inputbar/EmojiTable.h"
#include "compose/inputbar/InputBarStyle.h"
#include "foundation/widgets/UIColorZQ.h"
#include "platform/ui/Button.h"

#include <QTextBoundaryFinder>

namespace {

constexpr int menuHeight = 40;
constexpr int sendWidth = 72;
/// The menu ends under the send key, so that their borders make one line.
constexpr int menuOverlap = 2;

constexpr qreal heightOfKeyBoardReal = 150;
constexpr qreal keyHeight = heightOfKeyBoardReal / 4;
constexpr int clvOfKeyBoardNSLayoutConstraintToB = 25;
/// The recent keys also have the room of the page control.
constexpr qreal recentKeyHeight = (heightOfKeyBoardReal + InputBarStyle::pageControlNSLayoutConstraintHeight
                                   + InputBarStyle::pageControlNSLayoutConstraintToT)
                                  / 4;
constexpr int gapUnderRecent = 8;

} // namespace

EmojiPanel::EmojiPanel(QSize size, QWidget* parent)
    : QWidget(parent)
{
    resize(size);
    initClvOfKeyBoard();
    initClvOfMenu();
    initClvOfRecent();
}

QString EmojiPanel::reduceOne(const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    return text.left(characters.toPreviousBoundary());
}

void EmojiPanel::showPages()
{
    m_clvOfMenu->select(StatusOfKeyboard::Emoji);
    m_clvOfRecent->hide();
    m_clvOfKeyBoard->show();
}

void EmojiPanel::showRecent()
{
    m_clvOfMenu->select(StatusOfKeyboard::Recent);
    m_recent.markDeleteKey();
    m_clvOfRecent->reloadData();
    m_clvOfKeyBoard->hide();
    m_clvOfRecent->show();
}

CollectionView* EmojiPanel::clvOfKeyBoard() const
{
    return m_clvOfKeyBoard;
}

void EmojiPanel::initClvOfKeyBoard()
{
    const QRect frame = rect().adjusted(0, InputBarStyle::clvOfKeyBoardNSLayoutConstraintToT, 0,
                                        -menuHeight - clvOfKeyBoardNSLayoutConstraintToB);
    m_clvOfKeyBoard =
        new EmojiKeys(frame, EmojiTable::nbOfPageEmoji, keyHeight, EmojiTable::getEmojiInAll, this);
    m_clvOfKeyBoard->setObjectName("clvOfKeyBoard");
    connect(m_clvOfKeyBoard, &EmojiKeys::emojiTapped, this,
            [this](const QString& emoji) { m_recent.use(emoji); });
    forwardTaps(m_clvOfKeyBoard);
}

void EmojiPanel::initClvOfRecent()
{
    const QRect frame = rect().adjusted(0, 1, 0, -menuHeight - gapUnderRecent);
    const auto keyText = [this](int section, int row) {
        return m_recent.at(EmojiTable::slotOf(section, row));
    };
    m_clvOfRecent = new EmojiKeys(frame, 1, recentKeyHeight, keyText, this);
    m_clvOfRecent->setObjectName("clvOfRecent");
    forwardTaps(m_clvOfRecent);
}

void EmojiPanel::initClvOfMenu()
{
    const QRect sendFrame(width() - sendWidth, height() - menuHeight, sendWidth, menuHeight);
    m_clvOfMenu = new EmojiMenu({0, sendFrame.y(), sendFrame.x() + menuOverlap, menuHeight}, this);
    connect(m_clvOfMenu, &EmojiMenu::tabTapped, this, &EmojiPanel::tabTapped);

    auto* btnOfSend = new Button("发送", this);
    btnOfSend->setObjectName("btnOfSend");
    btnOfSend->setGeometry(sendFrame);
    btnOfSend->setTitleColor(Qt::white);
    btnOfSend->setBackgroundColor(UIColorZQ::ColorTopic());
    btnOfSend->setBorder(InputBarStyle::borderWidth, InputBarStyle::lightGray);
    connect(btnOfSend, &Button::clicked, this, &EmojiPanel::sendTapped);
}

void EmojiPanel::forwardTaps(const EmojiKeys* keys)
{
    connect(keys, &EmojiKeys::emojiTapped, this, &EmojiPanel::emojiTapped);
    connect(keys, &EmojiKeys::deleteTapped, this, &EmojiPanel::deleteTapped);
}
