#pragma once

#include "orders/payment/QMRVcOfPayDelegate.h"
#include "platform/core/WeakDelegate.h"
#include "platform/ui/Overlay.h"

#include <memory>

class Ui_QMRVcOfPay;

/// The sheet on which the member chooses how to pay. It reports one decision and then deletes itself.
class QMRVcOfPay : public Overlay {
    Q_OBJECT

public:
    explicit QMRVcOfPay(double amountOrigin);
    ~QMRVcOfPay() override;

    /// The sheet goes when its owner does.
    template <typename Owner>
    void setDelegate(Owner* owner)
    {
        m_aQMRVcOfPayDelegate = owner;
        connect(owner, &QObject::destroyed, this, &QMRVcOfPay::remove);
    }

    double amountOrigin() const { return m_amountOrigin; }

    /// Slides the sheet up.
    void present();
    void cancel() override { payCancel(); }

    static bool wxStalled();

private:
    enum class State { Opening, Open, Closing };

    void initView();
    void offerAlipayAlone();
    void changeChoice(bool isFirst);
    void pay();
    void payCancel();
    void dissmissPayView();

    std::unique_ptr<Ui_QMRVcOfPay> m_ui;
    Panel* m_viewUnder;
    Panel* m_panel;
    double m_amountOrigin;
    QXPaymentChannel m_channel = QXPaymentChannel::WX;
    WeakDelegate<QMRVcOfPayDelegate> m_aQMRVcOfPayDelegate;
    State m_state = State::Opening;
};
