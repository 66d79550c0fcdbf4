#include "foundation/widgets/ZQTextField.h"

namespace {

constexpr int inset = 5;

} // namespace

ZQTextField::ZQTextField(QWidget* parent)
    : TextField(parent)
{
    setInsets(inset, inset);
}
