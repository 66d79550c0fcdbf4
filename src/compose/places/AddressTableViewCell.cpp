#include "compose/places/AddressTableViewCell.h"

#include "platform/ui/Theme.h"
#include "ui_AddressTableViewCell.h"

namespace {

constexpr int subtitleFontSize = 12;
constexpr int loneSubtitleFontSize = 15;

} // namespace

AddressTableViewCell::AddressTableViewCell()
{
    Ui::AddressTableViewCell layout;
    layout.setupUi(this);
    m_imgvChoose = layout.imgvChoose;
    m_lblSubtitle = layout.lblSubtitle;
    m_lblTitle = layout.lblTitle;
    setHighlightsOnPress(true);
}

void AddressTableViewCell::setTexts(const QString& title, const QString& subtitle)
{
    m_lblTitle->setText(title);
    m_lblTitle->setHidden(title.isEmpty());
    m_lblSubtitle->setText(subtitle);
    m_lblSubtitle->setFontSize(title.isEmpty() ? loneSubtitleFontSize : subtitleFontSize);
    m_lblSubtitle->setTextColor(title.isEmpty() ? Theme::text : Theme::secondaryText);
}

void AddressTableViewCell::setChosen(bool chosen)
{
    m_imgvChoose->setVisible(chosen);
}
