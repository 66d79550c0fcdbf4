#include "orders/wallet/ZQWalletViewController.h"

#include "foundation/api/KAPIServiceExtension.h"
#include "foundation/util/Json.h"
#include "foundation/widgets/EditeMineTableViewCell.h"
#include "orders/wallet/Withdrawal.h"
#include "orders/wallet/ZQChangeListController.h"
#include "orders/wallet/ZQTransferViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapRecognizer.h"

namespace {

constexpr int margin = 15;
constexpr QRect pictureFrame(0, 40, 80, 74);
constexpr int captionTop = 126;
constexpr int captionHeight = 20;
constexpr int moneyHeight = 36;
constexpr int headerHeight = 210;
constexpr int rowHeight = 48;
constexpr int noticeTop = headerHeight + rowHeight + 5;
constexpr int noticeHeight = 30;
constexpr int footnoteHeight = 46;

constexpr int barItemFontSize = 16;
constexpr int moneyFontSize = 28;
constexpr int smallFontSize = 12;
constexpr int footnoteFontSize = 9;
constexpr QColor rowTitleColor(0x2d, 0x2f, 0x37);
constexpr QColor footnoteColor(0x6e, 0x6b, 0xcc);

} // namespace

ZQWalletViewController::ZQWalletViewController()
{
    setTitle("零钱包");
    setBackgroundColor(Theme::background);
    allowsSwipeBack = false;
}

void ZQWalletViewController::viewDidLoad()
{
    auto* transactions = Button::barItem("交易记录");
    transactions->setObjectName("transactionsButton");
    transactions->setFontSize(barItemFontSize);
    connect(transactions, &Button::clicked, this, &ZQWalletViewController::submitBarButtonItemAction);
    setRightBarItem(transactions);
    addBalance();
    addWithdrawalRow();
    addNotices();
    NotificationCenter::observe(NotificationWithdrawalOver, this, &ZQWalletViewController::dataToBalance);
}

void ZQWalletViewController::addBalance()
{
    auto* picture = new ImageView("icon_balance", this);
    picture->setGeometry(pictureFrame.translated((width() - pictureFrame.width()) / 2, 0));

    auto* caption = new Label("钱包余额", smallFontSize, Theme::text, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(0, captionTop, width(), captionHeight);

    m_moneyLabel = new Label({}, moneyFontSize, Theme::text, this);
    m_moneyLabel->setObjectName("moneyLabel");
    m_moneyLabel->setAlignment(Qt::AlignCenter);
    m_moneyLabel->setMinimumFontSize(smallFontSize);
    m_moneyLabel->setGeometry(margin, captionTop + captionHeight, width() - 2 * margin, moneyHeight);
}

void ZQWalletViewController::addWithdrawalRow()
{
    auto* row = new EditeMineTableViewCell(this);
    row->setObjectName("withdrawalRow");
    row->setBackgroundColor(Theme::surface);
    row->setGeometry(0, headerHeight, width(), rowHeight);
    row->leftLabel()->setText("提现");
    row->leftLabel()->setTextColor(rowTitleColor);
    TapRecognizer::attach(row, {this, [this] { push(new ZQTransferViewController); }});
    for (const int top : {headerHeight, headerHeight + rowHeight})
        new Hairline({0, top, width(), 1}, this);
}

void ZQWalletViewController::addNotices()
{
    auto* notice = new Label("当前服务仅支持提现到微信钱包", smallFontSize, Theme::secondaryText, this);
    notice->setGeometry(margin, noticeTop, width() - 2 * margin, noticeHeight);

    auto* footnote = new Label("本服务由微信钱包提供底层技术支持", footnoteFontSize, footnoteColor, this);
    footnote->setAlignment(Qt::AlignCenter);
    footnote->setGeometry(0, height() - footnoteHeight, width(), footnoteHeight);
}

void ZQWalletViewController::dataToBalance()
{
    const auto success = [this, request = ++m_lastRequest](const QJsonObject& reply) {
        if (request < m_shownRequest || !reply["data"].isObject())
            return;
        m_shownRequest = request;
        showBalance(reply["data"]["balance"]);
    };
    KAPIServiceExtension::walletBalance({}, {this, success}, {});
}

void ZQWalletViewController::showBalance(const QJsonValue& balance)
{
    if (balance.isUndefined())
        m_moneyLabel->setText("￥0.00");
    else
        m_moneyLabel->setText(balance.isBool() ? QString() : Json::text(balance));
}

void ZQWalletViewController::submitBarButtonItemAction()
{
    push(new ZQChangeListController);
}
