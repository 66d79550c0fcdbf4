#pragma once

#include "platform/ui/ViewController.h"

#include <QJsonObject>

class Button;
class ImageView;
class Label;

/// The member's own tab: avatar, level and card number above a grid that leads to the member's pages.
class ZQMineViewController : public ViewController {
    Q_OBJECT

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void getUserInfo();
    void showAvatar();
    void showMember();
    void innitView();
    void addAvatar();
    void addMembership();
    void addCardNumber();
    void addGrid();
    void addGridCell(int number, const QRect& frame, QWidget* grid);

    void action(int number);
    void headB();
    void nativeButton();

    QJsonObject m_scanDict; ///< What the server last said of the member.
    ImageView* m_avatarImageView = nullptr;
    Button* m_membershipButton = nullptr;
    Label* m_cardNumberLabel = nullptr;
};
