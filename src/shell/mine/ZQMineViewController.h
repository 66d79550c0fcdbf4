#pragma once

#include "platform/ui/ViewController.h"

class ImageView;

/// The member's own tab: avatar, level and card number above a grid that leads to the member's pages.
class ZQMineViewController : public ViewController {
    Q_OBJECT

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void getUserInfo();
    void innitView();
    void addAvatar();
    void addMembership();
    void addCardNumber();
    void addGrid();
    void addGridCell(int number, const QRect& frame, QWidget* grid);

    void action(int number);
    void headB();
    void nativeButton();

    ImageView* m_avatarImageView = nullptr;
};
