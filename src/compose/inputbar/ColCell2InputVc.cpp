#include "compose/inputbar/ColCell2InputVc.h"

#include "platform/ui/Theme.h"
#include "ui_ColCell2InputVc.h"

ColCell2InputVc::ColCell2InputVc(QWidget* parent)
    : QWidget(parent)
{
    Ui::ColCell2InputVc ui{};
    ui.setupUi(this);
    m_imgOfMoreAction = ui.imgOfMoreAction;
    m_imgOfMoreAction->setContentMode(ImageView::ContentMode::Center);
    m_imgOfMoreAction->setBackgroundColor(Theme::bar);
    m_lblOfMoreAction = ui.lblOfMoreAction;
    m_lblOfMoreAction->setTextColor(Theme::secondaryText);
}

void ColCell2InputVc::showTile(const QString& title, const QString& imageName)
{
    setEnabled(!title.isEmpty());
    m_lblOfMoreAction->setText(title);
    m_imgOfMoreAction->setImageName(imageName);
    m_imgOfMoreAction->setVisible(!imageName.isEmpty());
}
