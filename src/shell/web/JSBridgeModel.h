#pragma once

#include "orders/payment/QMRVcOfPayDelegate.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <optional>

class QMRVcOfPay;
class WebView;
class WebViewController;
struct ScriptCall;

enum class TypeOfInsideJs {
    CheckLogin,
    OpenDetail_2,
    SendDiscoveryText_2,
    Share,
    SendProductInfo,
    GetDeviceInfo,
    All
};

/// The object "app" of the programme's web pages. It belongs to one web page screen.
/// `getUserInfo` answers at once; the other calls run later, in order, unless the page has closed by then.
class JSBridgeModel : public QObject, public QMRVcOfPayDelegate {
    Q_OBJECT

public:
    explicit JSBridgeModel(WebViewController* controller);

    /// The "title" of the last `startH5View`. The new page takes its document's all the same.
    std::optional<QString> optitle;

    /// Offers "app" to the frames of the programme's own origins in that view.
    void bind(WebView& view);

    void pay(double amount, QXPaymentChannel channel) override;
    void payCancel() override {}

private:
    void receive(ScriptCall& call);
    void perform(const QString& function, const QString& argument);

    static QString getUserInfo();
    static void startNativeView(const QJsonObject& call);
    static void showTip(const QJsonObject& call);
    void startH5View(const QJsonObject& call);
    void dismiss();

    void buyCard(const QJsonObject& call, const QString& json);
    void showSuccessPay();
    static void showCancelPay();

    WebViewController* m_controller;
    QPointer<QMRVcOfPay> m_aQMRVcOfPay;
    QString m_cardJson; ///< The purchase whose amount the sheet shows.
};
