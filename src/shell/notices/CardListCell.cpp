#include "shell/notices/CardListCell.h"

#include "foundation/api/ZQConfig.h"
#include "platform/image/ImageLoader.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"
#include "shell/notices/ZQInformModel.h"
#include "ui_CardListCell.h"

#include <QTextLayout>

namespace {

constexpr int cardRadius = 5;
constexpr double cardBorder = 0.5;
/// From the edge of the screen to the card's content.
constexpr int contentInset = 24;
/// Asks the image host to cover 640 × 320 and cut around the centre.
constexpr auto thumbnailQuery = "?imageMogr2/thumbnail/!640x320r/gravity/Center/crop/640x320";

/// The text with an ellipsis where it would need a third line.
QString fitInTwoLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(Fonts::wrapping());
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    return text.left(first.textLength())
           + QFontMetrics(font).elidedText(text.mid(first.textLength()), Qt::ElideRight, width);
}

} // namespace

CardListCell::CardListCell(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::CardListCell ui;
    ui.setupUi(this);
    m_title = ui.title;
    m_pushTime = ui.pushTime;
    m_brife = ui.brife;
    m_img = ui.img;

    ui.bgView->setBackgroundColor(Theme::surface);
    ui.bgView->setCornerRadius(cardRadius);
    ui.bgView->setBorder(cardBorder, Theme::hairline);
    m_pushTime->setTextColor(Theme::secondaryText);
    m_brife->setTextColor(Theme::secondaryText);
    m_brife->setWordWrap(true);
    m_img->setBackgroundColor(Theme::background);
    m_img->setContentMode(ImageView::ContentMode::AspectFill);
}

void CardListCell::setModel(const ZQInformModel& notice)
{
    m_title->setText(notice.title);
    m_pushTime->setText(notice.created);
    m_brife->setText(
        fitInTwoLines(notice.brief.simplified(), m_brife->font(), Screen::width() - 2 * contentInset));
    if (notice.img.isEmpty())
        m_img->setImage({});
    else
        ImageLoader::shared().fill(m_img, imageHostURL() + notice.img + thumbnailQuery);
}
