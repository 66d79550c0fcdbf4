#pragma once

#include <QColor>
#include <QList>

class MOrder;

/// What the order detail shows of an order, and what its button offers.
struct OrderDetailRows {
    enum class Offer { Nothing, Payment, CashBack };

    struct Row {
        QString title;
        QString imageName;
        QString content;
        QColor color;
    };

    static constexpr int numberRow = 0;
    static constexpr int goodsRow = 2;

    /// `justPaid`: a payment has succeeded, and the server has not been heard since.
    static OrderDetailRows of(const MOrder& order, bool justPaid);

    QList<Row> rows;
    Offer offer = Offer::Nothing;
};
