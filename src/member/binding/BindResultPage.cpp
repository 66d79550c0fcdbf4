#include "member/binding/BindResultPage.h"

#include "member/form/Form.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"

#include <QPainter>

namespace {

constexpr QSize logoSize(120, 148);
constexpr QSize iconSize(26, 26);
constexpr int iconGap = 8;
constexpr int fontSize = 18;
constexpr int smallestFontSize = 12;
constexpr int buttonHeight = 44;
constexpr int buttonRadius = 5;

} // namespace

void BindResultPage::addLogo(int top)
{
    (new ImageView("bindSuccess_logo", this))->setGeometry(centred(top, logoSize));
}

void BindResultPage::addHeadline(const QString& imageName, const QString& text, const QColor& color, int top)
{
    Label* label = addLine(text, color, {});
    const int textLeft = iconSize.width() + iconGap;
    const QRect row = centred(top, {textLeft + label->sizeHint().width(), iconSize.height()});
    (new ImageView(imageName, this))->setGeometry({row.topLeft(), iconSize});
    label->setGeometry(row.adjusted(textLeft, 0, 0, 0));
}

Label* BindResultPage::addLine(const QString& text, const QColor& color, const QRect& frame)
{
    auto* label = new Label(text, fontSize, color, this);
    label->setMinimumFontSize(smallestFontSize);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(frame);
    return label;
}

void BindResultPage::addButton(const QString& title, int top)
{
    Button* button = Button::primary(title, this);
    button->setObjectName("resultButton");
    button->setFontSize(fontSize);
    button->setCornerRadius(buttonRadius);
    button->setGeometry(centred(top, {width() - 2 * Form::margin, buttonHeight}));
    connect(button, &Button::clicked, this, &BindResultPage::bundle);
}

void BindResultPage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawTiledPixmap(rect(), QPixmap::fromImage(Images::named("bindSuccess_bg")));
}
