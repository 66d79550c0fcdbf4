#include "foundation/widgets/TxtFldWithBackGround.h"

#include <QRegularExpressionValidator>

namespace {

constexpr int textInset = 15;

} // namespace

TxtFldWithBackGround::TxtFldWithBackGround(QWidget* parent)
    : TextField(parent)
{
    setBackgroundColor(Qt::white);
    setClearButtonMode(ClearButtonMode::WhileEditing);
    setInsets(textInset, 0);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), this));
}
