#pragma once

#include "platform/ui/Panel.h"
#include "platform/ui/Theme.h"

class Badge;
class Button;

/// The row of tabs at the bottom. Their buttons are named "tab0", "tab1" and so on.
class TabBar : public Panel {
    Q_OBJECT

public:
    explicit TabBar(QWidget* parent);

    /// The image is a shape that the bar tints.
    void addItem(const QString& title, const QString& imageName);
    void setSelectedIndex(int index);
    /// Of the selected item.
    void setTintColor(const QColor& color);

    QString badgeValue(int index) const;
    /// An empty text removes the badge.
    void setBadgeValue(int index, const QString& value);

signals:
    void itemTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        Button* button;
        Badge* badge;
        QString imageName;
    };

    void refresh();

    QList<Item> m_items;
    QColor m_tint = Theme::accent;
    int m_selectedIndex = 0;
};
