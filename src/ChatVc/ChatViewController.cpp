#include "ChatVc/ChatViewController.h"

#include "ChatVc/Conversation.h"
#include "ChatVc/MessageSender.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "ChatVc/View/Extra/ManagerBarButton.h"
#include "ChatVc/View/ManagerCard.h"
#include "compose/inputbar/InputV.h"
#include "compose/places/MapViewController.h"
#include "compose/places/UserLocationViewController.h"
#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/widgets/PLDNavControllerViewController.h"
#include "foundation/widgets/UIColorZQ.h"
#include "member/profile/MineInfoViewController.h"
#include "messaging/Mbulter.h"
#include "orders/order/OrderDetailViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/list/TableView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Theme.h"

#include <algorithm>

namespace {

constexpr int transcriptPadding = 7;
constexpr QSize newsButtonSize{92, 32};
constexpr int newsButtonMargin = 10;
constexpr int emptyHintHeight = 64;
constexpr int smallFontSize = 13;

QWidget* makePadding()
{
    auto* padding = new QWidget;
    padding->resize(0, transcriptPadding);
    return padding;
}

} // namespace

ChatViewController::ChatViewController()
{
    setBackgroundColor(UIColorZQ::BackGroundColor());
}

ChatViewController::~ChatViewController()
{
    // The conversation goes after this, and may announce a change of butler as it does.
    NotificationCenter::removeObserver(this);
}

void ChatViewController::viewDidLoad()
{
    addTranscript();
    addEmptyHint();
    addNewsButton();
    addInputBar();
    layOut();

    m_conversation = new Conversation(m_transcript);
    connect(m_conversation, &Conversation::unreadChanged, this, &ChatViewController::refreshBar);
    NotificationCenter::observe(NotificationChangeBulter, this, &ChatViewController::refreshBar);
    NotificationCenter::observe(NotificationUiUpdate, this, &ChatViewController::refreshBar);
    addBarItems();
}

void ChatViewController::addTranscript()
{
    m_table = new TableView(this);
    m_table->setObjectName("transcript");
    m_table->resize(size());
    m_table->setTableHeaderView(makePadding());
    m_table->setTableFooterView(makePadding());
    m_table->setRefreshHeader({this, &ChatViewController::pullHistory})
        ->setTexts("下拉查看更早的消息", "松开查看更早的消息", "正在加载…");
    connect(m_table, &TableView::tapped, this, &ChatViewController::keyboardWillHide);

    m_transcript = new TableviewDelegateQmr(m_table);
    connect(m_transcript, &TableviewDelegateQmr::orderTapped, this, &ChatViewController::showOrderDetail);
    connect(m_transcript, &TableviewDelegateQmr::locationTapped, this, &ChatViewController::ShowMapWithLoc);
    connect(m_transcript, &TableviewDelegateQmr::memberAvatarTapped, this, &ChatViewController::showProfile);
}

void ChatViewController::addEmptyHint()
{
    auto* hint = new Label("有任何需要，请随时吩咐", smallFontSize, Theme::secondaryText, m_table);
    hint->setAlignment(Qt::AlignCenter);
    // Where the first message will be, clear of the recording panel and the status texts in the middle.
    hint->setGeometry(0, 0, width(), emptyHintHeight);
    connect(m_table, &TableView::scrolled, hint, [this, hint] { hint->move(0, -m_table->contentOffset()); });
    connect(m_transcript, &TableviewDelegateQmr::rowCountChanged, hint,
            [this, hint] { hint->setVisible(m_transcript->list().nbOfMsg() == 0); });
}

void ChatViewController::addNewsButton()
{
    m_newsButton = new Button("有新消息 ↓", this);
    m_newsButton->setObjectName("newsButton");
    m_newsButton->setFontSize(smallFontSize);
    m_newsButton->setTitleColor(Qt::white);
    m_newsButton->setBackgroundColor(Theme::accent);
    m_newsButton->setCornerRadius(newsButtonSize.height() / 2.0);
    m_newsButton->resize(newsButtonSize);
    m_newsButton->hide();
    connect(m_newsButton, &Button::clicked, this, &ChatViewController::goingToTyping);
    connect(m_transcript, &TableviewDelegateQmr::appendedUnseen, m_newsButton, &Button::show);
    connect(m_table, &TableView::scrolled, m_newsButton, [this] {
        if (m_table->isAtBottom())
            m_newsButton->hide();
    });
}

void ChatViewController::addInputBar()
{
    m_inputBar = new InputV(this);
    m_inputBar->setOneInputVcDelegate(this);
    connect(m_inputBar, &InputV::liftChanged, this, &ChatViewController::layOut);
}

void ChatViewController::addBarItems()
{
    if (m_conversation->kind() == TargetType::Normal) {
        m_managerButton = new ManagerBarButton;
        connect(m_managerButton, &Button::clicked, this, &ChatViewController::managerTapped);
        setRightBarItem(m_managerButton);
    }
    const NavigationController* navigation = navigationController();
    if (navigation && navigation->viewControllers().value(0) == this) {
        Button* back = Button::barItem("返回");
        back->setObjectName("closeChatButton");
        back->setImage(Images::tinted(Images::named("iconback"), Qt::white));
        connect(back, &Button::clicked, this, [this] { dismiss(); });
        setBackItem(back);
    }
}

bool ChatViewController::goBack()
{
    return m_inputBar && m_inputBar->closePanel();
}

void ChatViewController::layOut()
{
    if (!m_inputBar)
        return;
    const int barTop = height() - m_inputBar->heightOfUnderView() - m_inputBar->lift();
    const bool followsEnd = m_table->isAtBottom() && m_table->height() != barTop;
    m_inputBar->setGeometry(0, barTop, width(), m_inputBar->heightOfView());
    m_table->setGeometry(0, 0, width(), barTop);
    if (followsEnd)
        m_table->scrollToBottom();
    m_newsButton->move(width() - newsButtonSize.width() - newsButtonMargin,
                       barTop - newsButtonSize.height() - newsButtonMargin);
}

void ChatViewController::resizeEvent(QResizeEvent*)
{
    layOut();
}

void ChatViewController::viewWillAppear()
{
    // The manager chat is released only after it has slid away, and the member may be quicker.
    m_conversation->makeCurrent();
    refreshBar();
}

void ChatViewController::viewDidAppear()
{
    m_inputBar->setTyping(true);
}

void ChatViewController::viewWillDisappear()
{
    NotificationCenter::post(PlayVoice);
}

void ChatViewController::refreshBar()
{
    if (m_managerButton)
        m_managerButton->setUnread(UserModel::msgUnreadBulterManager());
    const Mbulter& registry = Mbulter::shareMbulterManager();
    if (registry.targetTypeNow() != m_conversation->kind())
        return;
    const QString role = m_conversation->kind() == TargetType::Manager ? "大管家" : "管家";
    setTitle(registry.nicknameNow().isEmpty() ? role : registry.nicknameNow());
}

void ChatViewController::pullHistory()
{
    if (!UserModel::shareManager().id.isEmpty())
        m_conversation->loadOlder();
    else if (UserModel::awaitsLoginByToken())
        UserModel::retryLoginByToken();
    else
        SessionDelegate::shared().loginOutUnexpected("请重新登陆");
    m_table->refreshHeader()->endRefreshing();
}

MessageSender& ChatViewController::messageSender() const
{
    // A sign-in that ends while the manager chat is open makes the butler current.
    m_conversation->makeCurrent();
    return MessageSender::shared();
}

void ChatViewController::sendMsg(const QString& text)
{
    if (!messageSender().sendText(text))
        m_inputBar->keepDraft();
}

void ChatViewController::finishImagesPick(const QList<QImage>& pictures)
{
    for (const QImage& picture : pictures)
        messageSender().sendPicture(picture);
}

void ChatViewController::finishVoice(const VoiceClip& clip)
{
    messageSender().sendVoice(clip.data, std::max<qint64>(1, qint64(clip.seconds)));
}

void ChatViewController::sendLocation(const QImage& snapshot, const QString& addressStr,
                                      const QGeoCoordinate& pt)
{
    messageSender().sendLocation(snapshot, addressStr, pt);
}

void ChatViewController::goingToTyping()
{
    m_table->scrollToBottom(true);
}

void ChatViewController::keyboardWillHide()
{
    PhoneWindow::shared().endEditing();
    m_inputBar->setStatusOfKeyboard(StatusOfKeyboard::None);
    m_inputBar->keyboardChangeToSmall();
}

void ChatViewController::presentMapVC()
{
    auto* picker = new UserLocationViewController;
    picker->vcChat = this;
    present(new PLDNavControllerViewController(picker));
}

void ChatViewController::ShowMapWithLoc(const QGeoCoordinate& place)
{
    auto* map = new MapViewController;
    map->locationNeedShow = place;
    push(map);
}

void ChatViewController::showOrderDetail(qint64 orderId)
{
    keyboardWillHide();
    auto* detail = new OrderDetailViewController;
    detail->getOrderDetail(orderId);
    push(detail);
}

void ChatViewController::showProfile()
{
    push(new MineInfoViewController);
}

void ChatViewController::managerTapped()
{
    if (UserModel::msgUnreadBulterManager() > 0)
        openManagerChat();
    else
        showViewBright2ManagerBulter();
}

void ChatViewController::showViewBright2ManagerBulter()
{
    keyboardWillHide();
    ManagerCard::show({this, &ChatViewController::openManagerChat});
}

void ChatViewController::openManagerChat()
{
    if (appearance() != Appearance::Appeared)
        return;
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Manager);
    push(new ChatViewController);
}
