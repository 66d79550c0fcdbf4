#include "member/profile/GenderTableViewCell.h"

#include "platform/ui/Theme.h"
#include "ui_GenderTableViewCell.h"

GenderTableViewCell::GenderTableViewCell()
{
    Ui::GenderTableViewCell ui;
    ui.setupUi(this);
    m_leftL = ui.leftL;
    m_rightImg = ui.rightImg;
    setBackgroundColor(Theme::surface);
    setHighlightsOnPress(true);
}

void GenderTableViewCell::fill(const QString& text, bool checked)
{
    m_leftL->setText(text);
    m_rightImg->setVisible(checked);
}
