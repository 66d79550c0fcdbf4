#include "compose/inputbar/InputV.h"

#include "compose/inputbar/EmojiPanel.h"
#include "compose/inputbar/InputBarStyle.h"
#include "compose/inputbar/MoreActionPanel.h"
#include "compose/inputbar/PanelArea.h"
#include "compose/inputbar/PressToTalk.h"
#include "compose/inputbar/TypingIndicator.h"
#include "compose/media/AssetPicker.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextView.h"
#include "ui_InputV.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QVariantAnimation>

using enum StatusOfKeyboard;

namespace {

constexpr QColor rowColor(247, 247, 248);
/// How much taller the text row is than its text box.
constexpr int heightThanViewUnder = 15;
/// A text that needs this height scrolls in the box instead.
constexpr int textHeightLimit = 200;
constexpr int ownInsetOfField = 2;
constexpr int typingIndicatorInset = 8;
constexpr auto moveDuration = 250ms;
constexpr auto firstFocusDelay = 500ms;

} // namespace

InputV::InputV(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::InputV>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_NoMousePropagation);
    initLayout();
    initTextRow();
    initClv();
    initData();
    initBtnOfVoice();
    initNotification();
    calumateAndUpdateUITxtViewOfMsg();
    Clock::after(firstFocusDelay, {this, [this] {
                                       if (firstIsStatusOfKeyboard)
                                           startEditing();
                                   }});
}

InputV::~InputV()
{
    // The text box reports the focus that it loses, and an unfinished composition, while it is destroyed.
    Keyboard::shared().disconnect(this);
    m_ui->txtViewOfMsg->disconnect(this);
    printLog("input释放成功");
}

int InputV::heightOfView() const
{
    return m_heightOfUnderView + m_panels->height();
}

void InputV::setTyping(bool typing)
{
    m_imgTyping->setAnimating(typing);
}

// Set-up

void InputV::initLayout()
{
    using namespace InputBarStyle;
    m_ui->viewUnder->setBackgroundColor(rowColor);
    m_ui->viewUnder->setBorder(borderWidth, lightGray);
    m_ui->box->setBackgroundColor(Qt::white);
    m_ui->box->setBorder(borderWidth, lightGray);
    m_ui->box->setCornerRadius(cornerRadius);
    m_ui->btnOfVoice->setBorder(borderWidth, lightGray);
    m_ui->btnOfVoice->setCornerRadius(cornerRadius);
    m_ui->btnOfVoice->hide();
    m_ui->textField->setInsets(messageInset - ownInsetOfField + TextView::placeholderIndent, 0);

    m_imgTyping = new TypingIndicator(m_ui->textField);
    auto* hintLayout = new QHBoxLayout(m_ui->textField);
    hintLayout->setContentsMargins(0, 0, typingIndicatorInset, 0);
    hintLayout->addWidget(m_imgTyping, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void InputV::initTextRow()
{
    connect(m_ui->btnOfChangingMsgStyle, &Button::clicked, this, &InputV::changingMsgStyle);
    connect(m_ui->btnOfShowEmoji, &Button::clicked, this, &InputV::showEmoji);
    connect(m_ui->btnOfMoreAction, &Button::clicked, this, &InputV::showMoreAction);
    connect(m_ui->txtViewOfMsg, &MessageTextView::edited, this, &InputV::textViewDidChange);
    connect(m_ui->txtViewOfMsg, &MessageTextView::returnPressed, this, &InputV::sendMsg);
    PhoneWindow::shared().installEventFilter(this);
}

void InputV::initBtnOfVoice()
{
    connect(new PressToTalk(m_ui->btnOfVoice), &PressToTalk::finished, this,
            [this](const VoiceClip& clip) { tell(&InputVcDelegate::finishVoice, clip); });
}

void InputV::initClv()
{
    m_panels = new PanelArea(this);
    layout()->addWidget(m_panels);

    const EmojiPanel* emoji = m_panels->emojiPanel;
    MessageTextView* box = m_ui->txtViewOfMsg;
    connect(emoji, &EmojiPanel::emojiTapped, box,
            [box](const QString& key) { box->setText(box->text() + key); });
    connect(emoji, &EmojiPanel::deleteTapped, box,
            [box] { box->setText(EmojiPanel::reduceOne(box->text())); });
    connect(emoji, &EmojiPanel::tabTapped, this, &InputV::setStatusOfKeyboard);
    connect(emoji, &EmojiPanel::sendTapped, this, &InputV::sendInMenu);
}

void InputV::initData()
{
    auto* assetPicker = new AssetPicker(this);
    assetPicker->oneAssetPickerDelegate = this;
    const MoreActionPanel* tiles = m_panels->clvOfMoreAction;
    connect(tiles, &MoreActionPanel::albumTapped, assetPicker, &AssetPicker::getPictureFromAlbum);
    connect(tiles, &MoreActionPanel::cameraTapped, assetPicker, &AssetPicker::getPictureFromCamera);
    connect(tiles, &MoreActionPanel::addressTapped, this, [this] { tell(&InputVcDelegate::presentMapVC); });
}

void InputV::initNotification()
{
    connect(&Keyboard::shared(), &Keyboard::willShow, this, &InputV::keyboardTextWillShow);
    connect(&Keyboard::shared(), &Keyboard::willHide, this, &InputV::keyboardChangeToSmall);
    NotificationCenter::observe(NotificationHideMoreAction, this, &InputV::hideMoreAction);
    NotificationCenter::observe(NotificationBiggerImg, this, &InputV::hideKeyBoardIfTypeIsText);
}

// States

void InputV::setStatusOfKeyboard(StatusOfKeyboard status)
{
    m_status = status;
    if (status != None)
        tell(&InputVcDelegate::goingToTyping);
    if (status != TypeOrder)
        showTextRow();

    switch (status) {
    case None:
        m_isText = true; // The style button shows "record" again, and must do that at the next tap.
        m_panels->showPanel(None);
        [[fallthrough]];
    case Voice:
        dropFocus();
        moveTo(0);
        break;
    case Emoji:
    case MoreAction:
    case MsgWant:
        m_panels->showPanel(status);
        dropFocus();
        moveTo(heightOfView() - m_heightOfUnderView);
        [[fallthrough]];
    case Text:
        tell(&InputVcDelegate::goLastMsg);
        break;
    case Recent:
        m_panels->showPanel(Recent);
        break;
    case TypeOrder:
        break;
    }
}

void InputV::showTextRow()
{
    m_ui->btnOfChangingMsgStyle->setImageName(m_status == Voice ? "keyboard" : "record");
    m_ui->btnOfShowEmoji->setImageName(m_status == Emoji || m_status == Recent ? "keyboard" : "emoji");
    if (m_status != MoreAction && m_status != MsgWant)
        m_ui->btnOfVoice->setVisible(m_status == Voice);
    if (m_status == None || m_status == Text)
        updateHint();
    else
        m_ui->textField->hide();
}

void InputV::dropFocus()
{
    const QScopedValueRollback dropping(m_droppingFocus, true);
    if (m_ui->txtViewOfMsg->hasFocus())
        PhoneWindow::shared().endEditing();
}

void InputV::moveTo(int lift, bool animated)
{
    if (!parentWidget())
        return;
    if (m_move)
        m_move->stop();
    if (animated && lift != m_lift) {
        m_move = animate(this, moveDuration, [this, from = m_lift, lift](qreal fraction) {
            setLift(from + qRound((lift - from) * fraction));
        });
    } else {
        setLift(lift);
    }
    tell(&InputVcDelegate::boundsNeedToChange, lift);
}

void InputV::setLift(int lift)
{
    if (std::exchange(m_lift, lift) != lift)
        emit liftChanged();
}

// The buttons of the text row

void InputV::changingMsgStyle()
{
    m_isText = !m_isText;
    setStatusOfKeyboard(m_isText ? Text : Voice);
    if (m_isText)
        startEditing();
}

void InputV::togglePanel(StatusOfKeyboard panel)
{
    if (m_status == panel)
        startEditing();
    else
        setStatusOfKeyboard(panel);
}

/// The keyboard, which follows the focus, then brings the state `Text`.
void InputV::startEditing()
{
    m_ui->txtViewOfMsg->setFocus();
}

// The keyboard and the transcript

/// The window gets the keys that no field wants.
bool InputV::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || Keyboard::shared().isShown())
        return false;
    const bool boxInReach =
        isVisible() && m_ui->btnOfVoice->isHidden() && !PhoneWindow::shared().topOverlay();
    return boxInReach && m_ui->txtViewOfMsg->takeKey(*static_cast<QKeyEvent*>(event));
}

void InputV::keyboardTextWillShow(const QRect& frame)
{
    setStatusOfKeyboard(Text);
    moveTo(frame.isEmpty() ? 0 : std::max(0, screenHeight() - frame.y()));
}

void InputV::keyboardChangeToSmall()
{
    const bool stays = m_status == None || m_status == Voice || m_status == MoreAction || m_status == Emoji;
    if (!stays && !m_droppingFocus)
        setStatusOfKeyboard(None);
}

bool InputV::closePanel()
{
    const bool panelOpen =
        m_status == Emoji || m_status == Recent || m_status == MoreAction || m_status == MsgWant;
    if (panelOpen)
        setStatusOfKeyboard(None);
    return panelOpen;
}

void InputV::hideMoreAction()
{
    if (m_status == MoreAction || m_status == Emoji)
        setStatusOfKeyboard(None);
}

void InputV::hideKeyBoardIfTypeIsText()
{
    if (m_status == Text)
        moveTo(0, false);
}

// The message

void InputV::sendMsg()
{
    const QString text = m_ui->txtViewOfMsg->text();
    if (text.isEmpty()) {
        StatusOverlay::showInfo("发送内容不能为空");
        return;
    }
    tell(&InputVcDelegate::sendMsg, text);
    if (!std::exchange(m_keepsDraft, false))
        m_ui->txtViewOfMsg->setText({});
}

void InputV::textViewDidChange()
{
    updateHint();
    calumateAndUpdateUITxtViewOfMsg();
}

void InputV::updateHint()
{
    m_ui->textField->setVisible(m_ui->txtViewOfMsg->isBlank());
}

void InputV::calumateAndUpdateUITxtViewOfMsg()
{
    m_heightOfUnderView = m_ui->txtViewOfMsg->fittingHeight(textHeightLimit) + heightThanViewUnder;
    printLog(QString::number(heightOfView()));
    m_ui->viewUnder->setFixedHeight(m_heightOfUnderView);
    tell(&InputVcDelegate::heightOfInputNeedToChange, m_heightOfUnderView);
}

void InputV::finishPick(const QList<QImage>& pictures)
{
    tell(&InputVcDelegate::finishImagesPick, pictures);
}
