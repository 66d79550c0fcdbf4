#include "foundation/widgets/EditeMineTableViewCell.h"

#include "platform/ui/Theme.h"
#include "ui_EditeMineTableViewCell.h"

EditeMineTableViewCell::EditeMineTableViewCell(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::EditeMineTableViewCell ui;
    ui.setupUi(this);
    m_leftLabel = ui.leftLabel;
    m_rightLabel = ui.rightLabel;
    m_forwardImageView = ui.forwardImageView;
    m_leftLabel->setTextColor(Theme::text);
    m_rightLabel->setTextColor(Theme::secondaryText);
    setBackgroundColor(Theme::surface);
}
