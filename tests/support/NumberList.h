#pragma once

#include "platform/list/TableView.h"

#include <QLabel>
#include <QPushButton>

/// A table of numbered rows of three heights, each with a button, that records what is done to it.
class NumberList : public TableView, public TableViewDelegate {
public:
    class Cell : public TableViewCell {
    public:
        QLabel* label = new QLabel(this);
        QPushButton* button = new QPushButton(this);
        int number = 0;
    };

    explicit NumberList(int count)
    {
        for (int number = 0; number < count; ++number)
            numbers.append(number);
        setDelegate(this);
        resize(320, 500);
        show();
    }

    int numberOfRows(int) const override { return static_cast<int>(numbers.size()); }
    int heightForRow(IndexPath path) const override { return 40 + 20 * (numbers[path.row] % 3); }

    TableViewCell* cellForRow(TableView& table, IndexPath path) override
    {
        auto* cell = table.dequeue<Cell>();
        cell->number = numbers[path.row];
        cell->label->setText(QString("第 %1 行").arg(cell->number, 5, 10, QChar('0')));
        cell->label->setGeometry(10, 0, 150, 40);
        cell->button->setGeometry(220, 0, 100, heightForRow(path));
        cell->button->disconnect(this);
        connect(cell->button, &QPushButton::clicked, this, [this, cell] { record("click", cell->number); });
        return cell;
    }

    void didSelectRow(IndexPath path) override { record("select", numbers[path.row]); }

    bool didLongPressRow(IndexPath path) override
    {
        record("hold", numbers[path.row]);
        return true;
    }

    /// The top of each row on screen, by its number.
    QMap<int, int> shown() const
    {
        QMap<int, int> tops;
        for (const QLabel* label : findChildren<QLabel*>()) {
            if (const auto* cell = dynamic_cast<Cell*>(label->parentWidget()); cell && cell->isVisible())
                tops.insert(cell->number, cell->y());
        }
        return tops;
    }

    QList<int> numbers;
    QStringList events;

private:
    void record(const QString& event, int number) { events.append(QString("%1 %2").arg(event).arg(number)); }
};
