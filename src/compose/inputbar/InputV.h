#pragma once

#include "compose/inputbar/InputVcDelegate.h"
#include "compose/inputbar/StatusOfKeyboard.h"
#include "compose/media/AssetPickerDelegate.h"
#include "platform/core/WeakDelegate.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class PanelArea;
class QVariantAnimation;
class TypingIndicator;

namespace Ui {
class InputV;
}

/// The chat's input bar: a text row, and below it the panels. Its owner keeps it `heightOfView` high,
/// with the bottom of the text row `lift` points above the bottom of the screen.
class InputV : public QWidget, public AssetPickerDelegate {
    Q_OBJECT

public:
    explicit InputV(QWidget* parent);
    ~InputV() override;

    void setOneInputVcDelegate(WeakDelegate<InputVcDelegate> delegate) { m_delegate = std::move(delegate); }

    int heightOfUnderView() const { return m_heightOfUnderView; }
    int heightOfView() const;
    /// How much of a panel, or of the room for an on-screen keyboard, is in view at this moment.
    int lift() const { return m_lift; }

    StatusOfKeyboard statusOfKeyboard() const { return m_status; }
    /// Applies the state's effects, also when it is the present one.
    void setStatusOfKeyboard(StatusOfKeyboard status);
    /// Goes to rest, unless it shows the press-to-talk button, the emoji pages or the tiles.
    void keyboardChangeToSmall();
    /// The back button: goes to rest if a panel is open, and answers whether one was.
    bool closePanel();

    /// Called by the owner while it is given a text that it could not send: the text stays in the box, so
    /// that the member need not type it again.
    void keepDraft() { m_keepsDraft = true; }

    /// Starts or stops the typing indicator.
    void setTyping(bool typing);

    /// Gives the text box the focus half a second after the bar was made.
    bool firstIsStatusOfKeyboard = false;

signals:
    /// Sent for every frame of a move.
    void liftChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initLayout();
    void initTextRow();
    void initClv();
    void initData();
    void initBtnOfVoice();
    void initNotification();

    void showTextRow();
    void dropFocus();
    void moveTo(int lift, bool animated = true);
    void setLift(int lift);

    void changingMsgStyle();
    void showEmoji() { togglePanel(StatusOfKeyboard::Emoji); }
    void showMoreAction() { togglePanel(StatusOfKeyboard::MoreAction); }
    void togglePanel(StatusOfKeyboard panel);
    void startEditing();

    void keyboardTextWillShow(const QRect& frame);
    void hideMoreAction();
    void hideKeyBoardIfTypeIsText();

    void sendMsg();
    void sendInMenu() { sendMsg(); }
    void textViewDidChange();
    void updateHint();
    void calumateAndUpdateUITxtViewOfMsg();
    void finishPick(const QList<QImage>& pictures) override;

    /// Calls the delegate, if there is one.
    template <typename... Parameters>
    void tell(void (InputVcDelegate::*requirement)(Parameters...),
              std::type_identity_t<Parameters>... arguments)
    {
        if (m_delegate)
            (m_delegate.operator->()->*requirement)(arguments...);
    }

    std::unique_ptr<Ui::InputV> m_ui;
    PanelArea* m_panels = nullptr;
    TypingIndicator* m_imgTyping = nullptr;
    WeakDelegate<InputVcDelegate> m_delegate;
    bool m_keepsDraft = false; ///< Set by the owner during a send that it could not make.
    QPointer<QVariantAnimation> m_move;
    StatusOfKeyboard m_status = StatusOfKeyboard::None;
    int m_heightOfUnderView = 0;
    int m_lift = 0;
    bool m_isText = true; ///< What the style button chose last; true again at rest.
    bool m_droppingFocus = false;
};
