#include "orders/order/OrderDetailTableViewCell.h"

#include "ui_OrderDetailTableViewCell.h"

OrderDetailTableViewCell::OrderDetailTableViewCell()
{
    Ui_OrderDetailTableViewCell ui{};
    ui.setupUi(this);
    m_img = ui.img;
    m_title = ui.title;
    m_content = ui.content;
}
