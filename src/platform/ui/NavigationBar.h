#pragma once

#include "platform/ui/Panel.h"
#include "platform/ui/Theme.h"

#include <QPointer>

class Button;
class Label;
class QAbstractButton;
class ViewController;

struct NavigationBarStyle {
    QColor barTint = Theme::bar;
    QColor tint = Qt::white; ///< Of the back button.
    QColor titleColor = Qt::white;
    int titleFontSize = 18;
};

/// The bar above one screen of a navigation stack.
class NavigationBar : public Panel {
    Q_OBJECT

public:
    NavigationBar(ViewController* screen, bool canGoBack, QWidget* parent);

    void applyStyle(const NavigationBarStyle& style);
    /// The screen's own back item or the standard back button; none when the bar offers no way back.
    QAbstractButton* wayBack() const;

signals:
    void backTapped();

protected:
    bool event(QEvent* event) override;

private:
    void layOut();
    int placeItem(QWidget* item, Qt::Alignment side);

    QPointer<ViewController> m_screen;
    Label* m_titleLabel;
    Button* m_backButton;
    bool m_canGoBack;
};
