#include "shell/mine/ZQMineViewController.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/KAPIServiceExtension.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "member/binding/BindSuccessViewController.h"
#include "member/feedback/ZQComViewController.h"
#include "member/profile/MineInfoViewController.h"
#include "orders/order/OrderListViewController.h"
#include "orders/wallet/ZQWalletViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapRecognizer.h"
#include "shell/mine/ZQAboutViewController.h"
#include "shell/notices/CardListController.h"
#include "shell/web/WebViewController.h"

#include <QPainter>

#include <array>

namespace {

constexpr int headerHeight = 220;
constexpr QColor gold(193, 169, 107);

constexpr int avatarTop = 60;
constexpr QSize avatarSize(68, 68);
constexpr int avatarBorder = 2;
constexpr QColor avatarBorderColor(77, 76, 80);

constexpr int membershipTop = avatarTop + avatarSize.height() + 16;
constexpr QSize membershipSize(84, 24);
constexpr int membershipFontSize = 12;
constexpr int membershipSpacing = 4;
constexpr int membershipPadding = 8;
constexpr int membershipRadius = 3;
constexpr double membershipBorder = 0.5;

constexpr int cardNumberTop = membershipTop + membershipSize.height() + 8;
constexpr QSize cardNumberSize(200, 26);
constexpr int cardNumberFontSize = 18;

constexpr int columns = 3;
constexpr int gridLine = 1;
constexpr QColor gridColor(233, 233, 235);
constexpr int cellFontSize = 14;
constexpr int cellSpacing = 12;

template <typename Page>
ViewController* make()
{
    return new Page;
}

ViewController* makeQuestions()
{
    return new WebViewController(WebViewController::programmePage("issues.html"));
}

struct MenuCell {
    const char* title;
    ViewController* (*makePage)();
};

constexpr std::array menu{
    MenuCell{"零钱包", make<ZQWalletViewController>},  MenuCell{"订单管理", make<OrderListViewController>},
    MenuCell{"官方通知", make<CardListController>},    MenuCell{"投诉建议", make<ZQComViewController>},
    MenuCell{"关于锦册", make<ZQAboutViewController>}, MenuCell{"常见问题", makeQuestions},
};

void centre(QWidget* view, int top, QSize size)
{
    view->setGeometry({{(view->parentWidget()->width() - size.width()) / 2, top}, size});
}

} // namespace

void ZQMineViewController::viewDidLoad()
{
    getUserInfo();
    innitView();
    // After a launch with a stored token the tab may be opened before the sign-in has answered.
    NotificationCenter::observe(NotificationSignedIn, this, [this] {
        showMember();
        showAvatar();
    });
}

void ZQMineViewController::viewWillAppear()
{
    getUserInfo();
}

void ZQMineViewController::getUserInfo()
{
    const auto answered = [this](const QJsonObject& reply) {
        m_scanDict = reply["data"].toObject();
        showAvatar();
    };
    const auto report = [](int code, const QString&) {
        printLog(QString("No member information: %1").arg(code));
    };
    KAPIServiceExtension::userInfo({}, {this, answered}, {this, report});
}

void ZQMineViewController::showAvatar()
{
    // The picture is stored under the member's id; without one, the next member would be shown it.
    const UserModel& member = UserModel::shareManager();
    if (!member.id.isEmpty())
        member.getHeadImg(Json::text(m_scanDict.value("avatar")), m_avatarImageView);
}

void ZQMineViewController::showMember()
{
    const UserModel& member = UserModel::shareManager();
    m_cardNumberLabel->setText(member.cardNum);
    m_membershipButton->setText(member.membership);
    // Until a sign-in by the stored token has answered, the level is not known.
    m_membershipButton->setVisible(!member.membership.isEmpty());
    const int needed = std::min(m_membershipButton->sizeHint().width() + 2 * membershipPadding, width());
    centre(m_membershipButton, membershipTop, membershipSize.expandedTo({needed, 0}));
}

void ZQMineViewController::innitView()
{
    addAvatar();
    addMembership();
    addCardNumber();
    addGrid();
    showMember();
}

void ZQMineViewController::paintEvent(QPaintEvent* event)
{
    ViewController::paintEvent(event);
    QPainter(this).drawTiledPixmap(0, 0, width(), headerHeight, QPixmap::fromImage(Images::named("minebg")));
}

void ZQMineViewController::addAvatar()
{
    m_avatarImageView = new ImageView(defaultHeadImgUser, this);
    m_avatarImageView->setObjectName("avatarImageView");
    m_avatarImageView->setContentMode(ImageView::ContentMode::AspectFill);
    m_avatarImageView->setCornerRadius(avatarSize.width() / 2.0);
    m_avatarImageView->setBorder(avatarBorder, avatarBorderColor);
    centre(m_avatarImageView, avatarTop, avatarSize);
    TapRecognizer::attach(m_avatarImageView, {this, &ZQMineViewController::headB});
}

void ZQMineViewController::addMembership()
{
    m_membershipButton = new Button(this);
    m_membershipButton->setObjectName("membershipButton");
    m_membershipButton->setImageName("icon_native");
    m_membershipButton->setSpacing(membershipSpacing);
    m_membershipButton->setFontSize(membershipFontSize);
    m_membershipButton->setTitleColor(gold);
    m_membershipButton->setBorder(membershipBorder, gold);
    m_membershipButton->setCornerRadius(membershipRadius);
    connect(m_membershipButton, &Button::clicked, this, &ZQMineViewController::nativeButton);
}

void ZQMineViewController::addCardNumber()
{
    m_cardNumberLabel = new Label({}, cardNumberFontSize, gold, this);
    m_cardNumberLabel->setObjectName("cardNumberLabel");
    m_cardNumberLabel->setAlignment(Qt::AlignCenter);
    centre(m_cardNumberLabel, cardNumberTop, cardNumberSize);
}

// The grid's lines are the gaps between its white cells.
void ZQMineViewController::addGrid()
{
    const int side = width() / columns;
    const auto left = [this](int column) { return column * (width() + gridLine) / columns; };
    auto* grid = new Panel(gridColor, this);
    grid->setGeometry(0, headerHeight, width(), side * static_cast<int>(menu.size()) / columns);
    for (int number = 0; number < std::ssize(menu); ++number) {
        const int column = number % columns;
        const QRect frame(left(column), number / columns * side, left(column + 1) - left(column), side);
        addGridCell(number, frame.adjusted(0, 0, -gridLine, -gridLine), grid);
    }
}

void ZQMineViewController::addGridCell(int number, const QRect& frame, QWidget* grid)
{
    auto* cell = new Button(menu.at(number).title, grid);
    cell->setObjectName(QString("menuCell%1").arg(number));
    cell->setGeometry(frame);
    cell->setBackgroundColor(Theme::surface);
    cell->setImageName(QString("icon_%1").arg(number));
    cell->setImageAbove(true);
    cell->setSpacing(cellSpacing);
    cell->setFontSize(cellFontSize);
    cell->setTitleColor(Theme::secondaryText);
    connect(cell, &Button::clicked, this, [this, number] { action(number); });
}

void ZQMineViewController::action(int number)
{
    push(menu.at(number).makePage());
}

void ZQMineViewController::headB()
{
    push(new MineInfoViewController);
}

void ZQMineViewController::nativeButton()
{
    present(new BindSuccessViewController);
}
