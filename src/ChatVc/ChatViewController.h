#pragma once

#include "compose/inputbar/InputVcDelegate.h"
#include "compose/places/LocationReceiver.h"
#include "platform/ui/ViewController.h"

class Button;
class Conversation;
class InputV;
class ManagerBarButton;
class MessageSender;
class TableView;
class TableviewDelegateQmr;

/// The chat with the butler or with the manager, whichever kind is current when the screen loads.
class ChatViewController : public ViewController, public InputVcDelegate, public LocationReceiver {
    Q_OBJECT

public:
    ChatViewController();
    ~ChatViewController() override;

    /// None before the screen has loaded.
    TableviewDelegateQmr* transcript() const { return m_transcript; }

    void sendMsg(const QString& text) override;
    void finishImagesPick(const QList<QImage>& pictures) override;
    void finishVoice(const VoiceClip& clip) override;
    void sendLocation(const QImage& snapshot, const QString& addressStr, const QGeoCoordinate& pt) override;

    void heightOfInputNeedToChange(int) override { layOut(); }
    void boundsNeedToChange(int) override { layOut(); }
    void presentMapVC() override;
    void goLastMsg() override {}
    void goingToTyping() override;

    /// Closes the keyboard and the input bar's panels.
    void keyboardWillHide();
    void showOrderDetail(qint64 orderId);
    void ShowMapWithLoc(const QGeoCoordinate& place);
    void showViewBright2ManagerBulter();

    /// Esc closes an open panel of the input bar before it leaves the chat.
    bool goBack() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addTranscript();
    void addEmptyHint();
    void addNewsButton();
    void addInputBar();
    void addBarItems();
    void layOut();

    MessageSender& messageSender() const;
    void refreshBar();
    void pullHistory();
    void showProfile();
    void managerTapped();
    void openManagerChat();

    TableView* m_table = nullptr;
    TableviewDelegateQmr* m_transcript = nullptr;
    Conversation* m_conversation = nullptr;
    InputV* m_inputBar = nullptr;
    Button* m_newsButton = nullptr;
    ManagerBarButton* m_managerButton = nullptr;
};
