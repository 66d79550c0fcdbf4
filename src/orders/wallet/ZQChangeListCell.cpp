#include "orders/wallet/ZQChangeListCell.h"

#include "orders/wallet/TransactionText.h"
#include "orders/wallet/ZQChangeListModel.h"
#include "ui_ZQChangeListCell.h"

ZQChangeListCell::ZQChangeListCell()
    : m_ui(std::make_unique<Ui_ZQChangeListCell>())
{
    m_ui->setupUi(this);
    setHighlightsOnPress(true);
}

ZQChangeListCell::~ZQChangeListCell() = default;

void ZQChangeListCell::setModel(const ZQChangeListModel& movement)
{
    m_ui->title->setText(TransactionText::type(movement.type));
    m_ui->dateLabel->setText(movement.timeStart);
    m_ui->statusLabel->setText(TransactionText::listStatus(movement.status));
    TransactionText::showAmount(*m_ui->moneyLabel, movement.totalFee);
}
