#include "orders/wallet/ZQChangeDetailController.h"

#include "foundation/api/KAPIServiceExtension.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "orders/wallet/TransactionText.h"
#include "orders/wallet/ZQChangeDetailModel.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/Label.h"

namespace {

constexpr QColor lineColor(0xdd, 0xdd, 0xdd);
constexpr int headingFontSize = 18;
constexpr int amountFontSize = 40;
constexpr int rowFontSize = 14;
constexpr int smallestFontSize = 10;

constexpr int margin = 15;
constexpr int captionWidth = 80;
constexpr int valueLeft = margin + captionWidth + 5;
constexpr int rowHeight = 21;
constexpr int rowPitch = rowHeight + 16;
constexpr int lineGap = 5;

constexpr int headingHeight = 68;
constexpr int amountHeight = 52;
constexpr int stateTop = headingHeight + amountHeight;
constexpr int rowsTop = stateTop + rowHeight + 20;
constexpr int rowsBottom = rowsTop + 2 * rowPitch + rowHeight + 20;
constexpr int purchaseTop = rowsBottom + 16;

} // namespace

ZQChangeDetailController::ZQChangeDetailController()
{
    setTitle("零钱明细");
    setBackgroundColor(Theme::background);
}

void ZQChangeDetailController::viewDidLoad()
{
    dataToWalletDetail();
    creatChangeDetailView();
}

void ZQChangeDetailController::dataToWalletDetail()
{
    const auto success = [this](const QJsonObject& reply) {
        if (reply["data"].isObject())
            showDetail(Json::record<ZQChangeDetailModel>(reply["data"]));
    };
    KAPIServiceExtension::walletDetail(
        {{"id", idValue}}, {this, success},
        {this, [](int code, const QString&) { printLog(QString::number(code)); }});
}

void ZQChangeDetailController::creatChangeDetailView()
{
    addSummary();
    addRow("交易时间", timeStart, rowsTop);
    addRow("交易单号", tranNum, rowsTop + rowPitch);
    m_origin = addRow("来       自", {}, rowsTop + 2 * rowPitch);
    if (body == TransactionText::purchaseType) {
        m_goods = addRow("商品名", {}, purchaseTop);
        m_orderNumber = addRow("订单编号", {}, purchaseTop + rowPitch);
        addLine(purchaseTop + rowPitch + rowHeight + lineGap);
    } else {
        addLine(rowsBottom);
    }
    showDetail({});
}

void ZQChangeDetailController::addSummary()
{
    addCentred(TransactionText::type(body), headingFontSize, 0, headingHeight);
    addLine(headingHeight);
    TransactionText::showAmount(*addCentred({}, amountFontSize, headingHeight, amountHeight), totalFee);
    addCentred(TransactionText::detailStatus(status), rowFontSize, stateTop, rowHeight);
    addLine(stateTop + rowHeight + lineGap);
}

Label* ZQChangeDetailController::addCentred(const QString& text, int fontSize, int top, int height)
{
    auto* label = new Label(text, fontSize, Theme::text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumFontSize(smallestFontSize);
    label->setGeometry(0, top, width(), height);
    return label;
}

Label* ZQChangeDetailController::addRow(const QString& caption, const QString& value, int top)
{
    (new Label(caption, rowFontSize, Theme::secondaryText, this))
        ->setGeometry(margin, top, captionWidth, rowHeight);
    auto* label = new Label(value, rowFontSize, Theme::secondaryText, this);
    label->setMinimumFontSize(smallestFontSize);
    label->setGeometry(valueLeft, top, width() - valueLeft - margin, rowHeight);
    return label;
}

void ZQChangeDetailController::addLine(int top)
{
    (new Hairline({0, top, width(), 1}, this))->setColor(lineColor);
}

void ZQChangeDetailController::showDetail(const ZQChangeDetailModel& detail)
{
    m_origin->setText(detail.source == ZQChangeDetailModel::fromWeChat ? "微信端" : "app端");
    if (m_goods) {
        m_goods->setText(detail.goodsName);
        m_orderNumber->setText(detail.orderNum);
    }
}
