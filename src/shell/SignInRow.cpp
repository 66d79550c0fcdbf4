#include "shell/SignInRow.h"

#include "foundation/widgets/UIColorZQ.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

#include <QHBoxLayout>

namespace {

constexpr float plateOpacity = 0.4F;
constexpr int plateRadius = 4;
constexpr auto borderColor = "#6A6A6A";
constexpr QColor typedColor(248, 240, 222);
constexpr QRect iconFrame(12, 12, 20, 20);
constexpr QRect dividerFrame(43, 13, 1, 18);
constexpr int textInset = 10;

QColor faded(QColor color)
{
    color.setAlphaF(plateOpacity);
    return color;
}

void setPlaceholderLabelTextColor(TextField* field)
{
    field->setClearButtonMode(TextField::ClearButtonMode::Always);
    field->setPlaceholderColor(Qt::white);
}

} // namespace

SignInRow::SignInRow(const QString& imageName, const QString& placeholder, QWidget* parent)
    : Panel(faded(Qt::black), parent)
    , m_field(new TextField(this))
{
    const QColor border = UIColorZQ::initWithHexString(borderColor);
    setCornerRadius(plateRadius);
    setBorder(1, faded(border));
    (new ImageView(imageName, this))->setGeometry(iconFrame);
    (new Hairline(dividerFrame, this))->setColor(faded(border));

    m_field->setPlaceholderText(placeholder);
    setPlaceholderLabelTextColor(m_field);
    m_field->setTextColor(typedColor);
    // As strong as the white placeholder, or the empty field would look filled.
    m_field->setTypedTextBold(true);
    m_field->setInsets(textInset, 0);
    m_field->setFixedHeight(rowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dividerFrame.right() + 1, 0, 0, 0);
    layout->addWidget(m_field);
}

QString SignInRow::text() const
{
    return m_field->text();
}

void SignInRow::initLblLayer(Button* button)
{
    button->setBackgroundColor(Qt::black);
    button->setCornerRadius(plateRadius);
    button->setBorder(1, UIColorZQ::initWithHexString(borderColor));
    setAlpha(button, plateOpacity);
}
