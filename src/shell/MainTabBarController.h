#pragma once

#include "platform/ui/TabBarController.h"

/// The main screen: the privileges, the chat and the member's own tab.
/// The chat's tab is never selected; a tap on it presents the chat.
class MainTabBarController : public TabBarController {
    Q_OBJECT

public:
    enum Tab { PrivilegeTab = 0, ChatTab = 1, MineTab = 2 };
    /// The value of `selectQmr` once the chat has gone.
    static constexpr int chatClosed = 3;

    /// The tab that the member tapped last, or `chatClosed`. `ChatTab` means that a chat is open.
    int selectQmr = PrivilegeTab;

    /// Shows the sum of the unread counters on the chat's tab, once the current work is done.
    void setMsgUnread();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void didSelectItem(int index) override;
    bool shouldSelectViewController(ViewController* screen) override;

private:
    void presentChat();
    void reloadPrivileges();
};
