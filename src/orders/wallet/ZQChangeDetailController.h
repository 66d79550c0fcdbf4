#pragma once

#include "platform/ui/ViewController.h"

#include <optional>

class Label;
struct ZQChangeDetailModel;

/// One movement of the wallet. It shows what the list knows at once, and the rest when the server has
/// answered.
class ZQChangeDetailController : public ViewController {
    Q_OBJECT

public:
    ZQChangeDetailController();

    // Set by the opener.
    QString idValue;
    std::optional<qint64> body; ///< The movement's type.
    QString timeStart;
    QString tranNum;
    std::optional<double> totalFee;
    std::optional<qint64> status;

protected:
    void viewDidLoad() override;

private:
    void dataToWalletDetail();
    void creatChangeDetailView();
    void addSummary();
    Label* addCentred(const QString& text, int fontSize, int top, int height);
    /// Returns the label of the value.
    Label* addRow(const QString& caption, const QString& value, int top);
    void addLine(int top);
    void showDetail(const ZQChangeDetailModel& detail);

    Label* m_origin = nullptr;
    Label* m_goods = nullptr;
    Label* m_orderNumber = nullptr;
};
