#include "compose/inputbar/MsgWantSendCollectionViewCell.h"

#include "ui_MsgWantSendCollectionViewCell.h"

MsgWantSendCollectionViewCell::MsgWantSendCollectionViewCell(QWidget* parent)
    : Panel(parent)
{
    Ui::MsgWantSendCollectionViewCell ui{};
    ui.setupUi(this);
    lblTxt = ui.lblTxt;
    setBorder(1, Qt::red);
}
