#include "member/form/Form.h"

#include "foundation/widgets/ZQTextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int fontSize = 16;
constexpr int fieldTop = 5;
constexpr int fieldHeight = 40;
constexpr int fieldRadius = 5;

} // namespace

Button* Form::saveItem(const QString& title)
{
    Button* button = Button::barItem(title);
    button->setObjectName("saveButton");
    button->setFontSize(fontSize);
    button->setTitleColor(gold);
    button->setContentAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

Panel* Form::addBand(QWidget* screen, int top)
{
    auto* band = new Panel(Theme::surface, screen);
    band->setGeometry(0, top, screen->width(), rowHeight);
    return band;
}

TextField* Form::addRow(QWidget* screen, int top, const Row& row)
{
    Panel* band = addBand(screen, top);
    auto* caption = new Label(row.caption, fontSize, Qt::black, band);
    caption->setAlignment(row.captionAlignment | Qt::AlignVCenter);
    caption->setGeometry(margin, fieldTop, row.captionWidth, fieldHeight);

    auto* field = new ZQTextField(band);
    field->setGeometry(margin + row.captionWidth + row.gap, fieldTop,
                       band->width() - 2 * margin - row.captionWidth, fieldHeight);
    field->setFontSize(fontSize);
    field->setTextColor(Qt::black);
    field->setCornerRadius(fieldRadius);
    field->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    return field;
}
