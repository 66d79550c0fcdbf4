#pragma once

#include "compose/inputbar/StatusOfKeyboard.h"
#include "platform/ui/Panel.h"

class CollectionView;
class EmojiPanel;
class MoreActionPanel;
class MsgWantPanel;
class PageControl;

/// What hangs below the text row: every panel, and the page control that two of them share.
class PanelArea : public Panel {
    Q_OBJECT

public:
    explicit PanelArea(QWidget* parent);

    /// Shows that state's panel alone; none for a state that has no panel.
    void showPanel(StatusOfKeyboard status);

    EmojiPanel* const emojiPanel;
    MoreActionPanel* const clvOfMoreAction;

private:
    void initPageControl();
    void showPageControl(CollectionView* pages, int count, int drop);

    MsgWantPanel* m_clvMsgWantSend;
    PageControl* m_pageControl;
    CollectionView* m_pages = nullptr; ///< What the page control stands for.
};
