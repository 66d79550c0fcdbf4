#include "member/profile/HeaderTableViewCell.h"

#include "platform/ui/Theme.h"
#include "ui_HeaderTableViewCell.h"

HeaderTableViewCell::HeaderTableViewCell()
{
    Ui::HeaderTableViewCell ui;
    ui.setupUi(this);
    m_leftLabel = ui.leftLabel;
    m_headerImageView = ui.headerImageView;
    m_headerImageView->setContentMode(ImageView::ContentMode::AspectFill);
    m_headerImageView->setCornerRadius(m_headerImageView->width() / 2.0);
    setBackgroundColor(Theme::surface);
}
