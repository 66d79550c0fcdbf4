#include "compose/inputbar/PanelArea.h"

#include "compose/inputbar/EmojiPanel.h"
#include "compose/inputbar/EmojiTable.h"
#include "compose/inputbar/InputBarStyle.h"
#include "compose/inputbar/MoreActionPanel.h"
#include "compose/inputbar/MsgWantPanel.h"
#include "foundation/api/ZQConfig.h"
#include "platform/list/PageControl.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int areaHeight = 216;
constexpr int msgWantPages = 3;
constexpr QColor currentPageColor(128, 128, 128);
/// From the bottom of the emoji pages to the bottom of the dots.
constexpr int dotsDropForMsgWant = 40;

QSize areaSize()
{
    return {screenWidth(), areaHeight};
}

} // namespace

PanelArea::PanelArea(QWidget* parent)
    : Panel(Theme::surface, parent)
    , emojiPanel(new EmojiPanel(areaSize(), this))
    , clvOfMoreAction(new MoreActionPanel(areaSize(), this))
    , m_clvMsgWantSend(new MsgWantPanel(areaSize(), this))
    , m_pageControl(new PageControl(this))
{
    setFixedSize(areaSize());
    initPageControl();
    showPanel(StatusOfKeyboard::None);
}

void PanelArea::showPanel(StatusOfKeyboard status)
{
    using enum StatusOfKeyboard;
    m_pageControl->hide();
    if (status == Emoji) {
        emojiPanel->showPages();
        showPageControl(emojiPanel->clvOfKeyBoard(), EmojiTable::nbOfPageEmoji,
                        InputBarStyle::pageControlNSLayoutConstraintToT);
    } else if (status == Recent) {
        emojiPanel->showRecent();
    } else if (status == MsgWant) {
        showPageControl(m_clvMsgWantSend, msgWantPages, dotsDropForMsgWant);
    }
    emojiPanel->setVisible(status == Emoji || status == Recent);
    clvOfMoreAction->setVisible(status == MoreAction);
    m_clvMsgWantSend->setVisible(status == MsgWant);
}

void PanelArea::initPageControl()
{
    m_pageControl->setObjectName("pageControl");
    m_pageControl->setColors(InputBarStyle::lightGray, currentPageColor);
    connect(m_pageControl, &PageControl::valueChanged, this,
            [this](int page) { m_pages->scrollToPage(page); });
    const auto followPages = [this] { m_pageControl->setCurrentPage(m_pages->currentPage()); };
    connect(emojiPanel->clvOfKeyBoard(), &CollectionView::didEndDecelerating, this, followPages);
    connect(m_clvMsgWantSend, &CollectionView::didEndDecelerating, this, followPages);
}

void PanelArea::showPageControl(CollectionView* pages, int count, int drop)
{
    m_pages = pages;
    m_pageControl->setNumberOfPages(count);
    m_pageControl->setCurrentPage(pages->currentPage());
    // The control is taller than its dots, so that a finger finds it.
    const QSize size = m_pageControl->sizeHint();
    const QWidget* keys = emojiPanel->clvOfKeyBoard();
    const int middle =
        keys->y() + keys->height() + drop - InputBarStyle::pageControlNSLayoutConstraintHeight / 2;
    m_pageControl->setGeometry({QPoint((width() - size.width()) / 2, middle - size.height() / 2), size});
    m_pageControl->show();
}
