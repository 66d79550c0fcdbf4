#include "compose/inputbar/MsgWantPanel.h"

#include "compose/inputbar/CustomLayoutQmr.h"
#include "compose/inputbar/MMsgWantSendCollectionViewDelegateQmr.h"
#include "compose/inputbar/MsgWantSendCollectionViewCell.h"
#include "platform/ui/Label.h"

namespace {

constexpr qreal designHeight = 162;

const QStringList msgs{"asdf",
                       "asdf",
                       "fffffasdffffffasdffffffasdffffffasdf",
                       "asdf",
                       "fffffasdf",
                       "asfffffasdffffffasdffffffasdfdf",
                       "asdf",
                       "asasdfjkjklkjlkljasdfdf",
                       "asdf",
                       "asdf",
                       "asasdfjkjklkjlkljasdfdf",
                       "asdf",
                       "asdf",
                       "asasdfjkjklkjlkljasdfdf",
                       "asdf",
                       "asdf",
                       "asasdfjkjklkjlkljasdfdf",
                       "asdf",
                       "asdf"};

} // namespace

MsgWantPanel::MsgWantPanel(QSize size, QWidget* parent)
    : CollectionView(parent)
{
    setObjectName("clvMsgWantSend");
    resize(size);
    setBounces(false);

    MMsgWantSendCollectionViewDelegateQmr aMMsgWantSendCollectionViewDelegateQmr;
    aMMsgWantSendCollectionViewDelegateQmr.calculate(QSizeF(width(), designHeight), msgs);
    auto layout = std::make_unique<CustomLayoutQmr>();
    layout->msgSizes = aMMsgWantSendCollectionViewDelegateQmr.msgSizes;
    layout->contentView = aMMsgWantSendCollectionViewDelegateQmr.contentView;
    setContent(this, std::move(layout));
}

int MsgWantPanel::numberOfItems(int) const
{
    return int(msgs.size());
}

QWidget* MsgWantPanel::cellForItem(CollectionView& view, IndexPath indexPath)
{
    auto* cell = view.dequeue<MsgWantSendCollectionViewCell>();
    cell->lblTxt->setText(msgs.at(indexPath.row));
    return cell;
}
