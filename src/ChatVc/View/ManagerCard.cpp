#include "ChatVc/View/ManagerCard.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Theme.h"

#include <QStyle>

namespace {

constexpr QSize cardSize{270, 340};
constexpr QRect emblemFrame{95, 30, 80, 80};
constexpr QRect titleFrame{20, 122, 230, 32};
constexpr QRect textFrame{20, 160, 230, 48};
constexpr QRect summonFrame{30, 232, 210, 44};
constexpr QRect declineFrame{30, 284, 210, 40};
constexpr auto fadeTime = 200ms;

} // namespace

void ManagerCard::show(const Callback<>& summoned)
{
    auto* overlay = new ManagerCard(summoned);
    setAlpha(overlay, 0);
    overlay->showInWindow();
    animateAlpha(overlay, 1, fadeTime);
}

ManagerCard::ManagerCard(const Callback<>& summoned)
{
    setBackgroundColor(Theme::dimming);
    TapRecognizer::attach(this, {this, &ManagerCard::remove});

    auto* card = new Panel(Theme::bar, this);
    card->setObjectName("managerCard");
    card->setAttribute(Qt::WA_NoMousePropagation);
    card->setCornerRadius(14);
    card->setBorder(1, Theme::accent);
    card->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, cardSize, rect()));
    (new ImageView("managerEmblem", card))->setGeometry(emblemFrame);
    addTexts(card);
    addButtons(card, summoned);
}

void ManagerCard::addTexts(QWidget* card)
{
    auto* title = new Label("您的专属大管家", 20, Theme::accent, card);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(titleFrame);

    auto* text =
        new Label("要事需要亲自督办，或对服务另有期待\n大管家随时为您效劳", 13, Theme::placeholderText, card);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(textFrame);
}

void ManagerCard::addButtons(QWidget* card, const Callback<>& summoned)
{
    Button* summon = Button::primary("召唤大管家", card);
    summon->setObjectName("summonButton");
    summon->setGeometry(summonFrame);
    connect(summon, &Button::clicked, this, [this, summoned] {
        remove();
        summoned();
    });

    auto* decline = new Button("暂不需要", card);
    decline->setFontSize(14);
    decline->setTitleColor(Theme::secondaryText);
    decline->setGeometry(declineFrame);
    connect(decline, &Button::clicked, this, &ManagerCard::remove);
}
