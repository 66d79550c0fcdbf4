#include "platform/ui/Alert.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/Label.h"

#include <QBoxLayout>

namespace {

constexpr int boxWidth = 270;
constexpr int boxRadius = 12;
constexpr int smallestMargin = 40;
constexpr QMargins textMargins(18, 20, 18, 18);
constexpr int textSpacing = 6;
constexpr int titleFontSize = 17;
constexpr int messageFontSize = 14;
constexpr int buttonFontSize = 16;
constexpr int buttonHeight = 46;
constexpr QColor actionColor(166, 131, 66); ///< The accent, darkened to be legible as text on white.
constexpr auto fadeDuration = 150ms;

} // namespace

Alert* Alert::show(const QString& title, const QString& message, const QStringList& buttons,
                   const Callback<int>& chosen)
{
    auto* alert = new Alert(chosen);
    auto* box = new Panel(Theme::surface, alert);
    box->setCornerRadius(boxRadius);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(makeTexts(title, message, box));
    column->addWidget(new Hairline(box));
    column->addLayout(alert->makeButtons(buttons, box));

    const int wanted = std::max(column->heightForWidth(boxWidth), column->minimumSize().height());
    box->resize(boxWidth, std::min(wanted, alert->height() - 2 * smallestMargin));
    box->move(alert->rect().center() - box->rect().center());

    setAlpha(alert, 0);
    alert->showInWindow();
    animateAlpha(alert, 1, fadeDuration);
    return alert;
}

Alert::Alert(Callback<int> chosen)
    : m_chosen(std::move(chosen))
{
    setBackgroundColor(Theme::dimming);
}

QBoxLayout* Alert::makeTexts(const QString& title, const QString& message, QWidget* box)
{
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(textMargins);
    texts->setSpacing(textSpacing);
    const auto add = [&](const QString& text, const char* name, int fontSize, bool bold) {
        if (text.isEmpty())
            return;
        auto* label = new Label(text, fontSize, Theme::text, box);
        label->setObjectName(name);
        label->setBold(bold);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        texts->addWidget(label);
    };
    add(title, "alertTitle", titleFontSize, true);
    add(message, "alertMessage", messageFontSize, false);
    return texts;
}

QBoxLayout* Alert::makeButtons(const QStringList& titles, QWidget* box)
{
    const bool sideBySide = titles.size() <= 2;
    auto* buttons = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (int index = 0; index < titles.size(); ++index) {
        if (index > 0) {
            auto* line = new Hairline(box);
            line->setFixedSize(sideBySide ? QSize(1, buttonHeight) : QSize(boxWidth, 1));
            buttons->addWidget(line);
        }
        auto* button = new Button(titles[index], box);
        button->setObjectName(QString("alertButton%1").arg(index));
        button->setFontSize(buttonFontSize);
        button->setTitleColor(index == 0 && titles.size() > 1 ? Theme::secondaryText : actionColor);
        button->setFixedHeight(buttonHeight);
        connect(button, &Button::clicked, this, [this, index] { choose(index); });
        buttons->addWidget(button, 1);
    }
    return buttons;
}

void Alert::choose(int index)
{
    remove();
    std::exchange(m_chosen, {})(index);
}
