#include "orders/order/OrderStyle.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"

#include <QMap>
#include <QTextBoundaryFinder>

std::optional<StatusOfPay> OrderStyle::statusOf(std::optional<qint64> code)
{
    return code ? statusOfPayFrom(*code) : std::nullopt;
}

QString OrderStyle::statusText(std::optional<StatusOfPay> status)
{
    using enum StatusOfPay;
    static const QMap<StatusOfPay, QString> texts{{WaitedPay, "待付款"},   {FinishPaid, "已付款"},
                                                  {FailedPay, "交易失败"}, {Refound, "已退款"},
                                                  {Dispatched, "已发货"},  {Experied, "已过期"}};
    return status ? texts[*status] : QString();
}

QString OrderStyle::wrapped(const QString& goods, const QFont& font, int width)
{
    const auto heightOf = [&](const QString& lines) { return Fonts::textSize(lines, font, width).height(); };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, goods);
    characters.toEnd();
    characters.toPreviousBoundary();
    for (const qsizetype cut : {goods.lastIndexOf(' '), characters.toPreviousBoundary()}) {
        const QString head = goods.left(cut);
        QString broken = head + '\n' + goods.mid(cut).trimmed();
        if (cut > 0 && heightOf(head) < heightOf(goods) && heightOf(broken) == heightOf(goods))
            return broken;
    }
    return goods;
}

QWidget* OrderStyle::makeBackground(QWidget* parent)
{
    auto* background = new ImageView("order_bg", parent);
    background->setContentMode(ImageView::ContentMode::AspectFill);
    background->setGeometry(parent->rect());
    return background;
}
