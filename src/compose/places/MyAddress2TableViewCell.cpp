#include "compose/places/MyAddress2TableViewCell.h"

#include "compose/places/MAddress.h"
#include "platform/ui/Theme.h"
#include "ui_MyAddress2TableViewCell.h"

MyAddress2TableViewCell::MyAddress2TableViewCell()
    : m_ui(std::make_unique<Ui::MyAddress2TableViewCell>())
{
    m_ui->setupUi(this);
    m_ui->lblAddress->setTextColor(Theme::secondaryText);
    m_ui->lblIdentification->setTextColor(Theme::secondaryText);
    m_ui->lblIdentificationWarning->setTextColor(Theme::warning);
    setBackgroundColor(Theme::surface);
    setHighlightsOnPress(true);
}

MyAddress2TableViewCell::~MyAddress2TableViewCell() = default;

void MyAddress2TableViewCell::setAddress(const MAddress& address)
{
    m_ui->lblNickname->setText(address.recipient);
    m_ui->lblTel->setText(address.phone);
    if (address.cardImgDown.isEmpty() && address.cardImgUp.isEmpty() && address.cardNo.isEmpty())
        showIdentification("身份信息：", "未上传");
    else
        showIdentification("身份信息：已上传");
    setIsDefault(address.isDefault);
}

void MyAddress2TableViewCell::setChosen(bool chosen)
{
    m_ui->imgvChoose->setVisible(chosen);
}

void MyAddress2TableViewCell::setIsUpIdentification(bool uploaded)
{
    if (std::exchange(m_isUpIdentification, uploaded) != uploaded)
        showIdentification(uploaded ? "身份证照片：已上传" : "身份证照片：未上传");
}

void MyAddress2TableViewCell::setIsDefault(bool isDefault)
{
    m_isDefault = isDefault;
    m_ui->iagvIsDefault->setImageName(isDefault ? "iconChooseAddress" : "iconAddress");
}

void MyAddress2TableViewCell::showIdentification(const QString& text, const QString& warning)
{
    m_ui->lblIdentification->setText(text);
    m_ui->lblIdentificationWarning->setText(warning);
}
