#include "compose/inputbar/ColCell1InputVc.h"

#include "compose/inputbar/EmojiTable.h"
#include "foundation/widgets/UIColorZQ.h"
#include "platform/ui/Fonts.h"
#include "ui_ColCell1InputVc.h"

namespace {

constexpr int emojiFontSize = 26;

struct TabLook {
    int fontSize;
    QColor text;
    QColor background;
    QColor border;
};

constexpr TabLook unselectedTab{12, {170, 170, 170}, {232, 232, 232}, {208, 208, 208}};
constexpr TabLook selectedTab{17, UIColorZQ::ColorTopic(), {226, 226, 226}, {220, 220, 220}};

} // namespace

ColCell1InputVc::ColCell1InputVc(QWidget* parent)
    : QWidget(parent)
{
    Ui::ColCell1InputVc ui{};
    ui.setupUi(this);
    m_imgv = ui.imgv;
    m_lbOfEmoji = ui.lbOfEmoji;
}

void ColCell1InputVc::showKey(const QString& text)
{
    const bool deletes = text == EmojiTable::deleteMark;
    m_lbOfEmoji->setFont(Fonts::emoji(emojiFontSize));
    m_lbOfEmoji->setText(deletes ? QString() : text);
    m_imgv->setVisible(deletes);
}

void ColCell1InputVc::showTab(const QString& title, bool selected)
{
    const TabLook& look = selected ? selectedTab : unselectedTab;
    m_lbOfEmoji->setText(title);
    m_lbOfEmoji->setFontSize(look.fontSize);
    m_lbOfEmoji->setTextColor(look.text);
    m_lbOfEmoji->setBackgroundColor(look.background);
    m_lbOfEmoji->setBorder(1, look.border);
    m_imgv->hide();
}
