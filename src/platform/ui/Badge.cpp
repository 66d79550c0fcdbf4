#include "platform/ui/Badge.h"

#include "platform/ui/Theme.h"

namespace {

constexpr int pillHeight = 18;
constexpr int padding = 5;
constexpr int fontSize = 12;

} // namespace

Badge::Badge(QWidget* parent)
    : Label({}, fontSize, Qt::white, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setBackgroundColor(Theme::warning);
    setCornerRadius(pillHeight / 2.0);
    hide();
}

void Badge::setValue(const QString& value)
{
    setText(value);
    resize(std::max(pillHeight, sizeHint().width() + 2 * padding), pillHeight);
    setVisible(!value.isEmpty());
}
