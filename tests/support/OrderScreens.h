#pragma once

#include "orders/wallet/ZQTransferViewController.h"
#include "platform/hosted/HostedPage.h"
#include "platform/list/TableView.h"
#include "platform/ui/Application.h"
#include "platform/web/WebView.h"
#include "support/Ui.h"
#include "support/WebPages.h"

#include <QLabel>

#include <gtest/gtest.h>

/// The text of a visible label, found by its object name inside a row.
inline QString textIn(const QWidget* row, const QString& name)
{
    const auto* label = row->findChild<QLabel*>(name);
    return label->isVisible() ? label->text() : QString();
}

/// Scrolls the visible table to the row, and returns its cell.
inline TableViewCell* showRow(int row)
{
    auto* table = Ui::find<TableView>();
    table->scrollToRow({0, row});
    Ui::settle();
    return table->cellForRow({0, row});
}

/// For every row of the visible table, the texts of the named labels joined by "|".
inline QStringList rowTexts(const QStringList& names)
{
    QStringList rows;
    for (int row = 0; row < Ui::find<TableView>()->numberOfRows(); ++row) {
        const TableViewCell* cell = showRow(row);
        QStringList texts;
        for (const QString& name : names)
            texts << textIn(cell, name);
        rows << texts.join('|');
    }
    return rows;
}

inline bool isOnScreen(const QString& name)
{
    return !Ui::visibleWidgets([&](const QWidget* widget) { return widget->objectName() == name; }).isEmpty();
}

/// Two taps with no time for a reply or an animation between them.
inline void doubleTap(const QString& name)
{
    Ui::settle();
    const QPoint point = Ui::centreOf(Ui::find(name));
    Ui::tapAt(point);
    Ui::tapAt(point);
}

template <typename Screen>
void openFromOwnTab(const QString& title)
{
    Ui::tap("tab2");
    Ui::tapText(title);
    Ui::waitForScreen<Screen>();
    Ui::waitForReplies();
}

/// Clicks a button of the hosted page, and waits until the application is back.
inline void answerHostedPage(const QString& selector, const QString& screenshot = {})
{
    auto* view = Ui::find<HostedPage>()->findChild<WebView*>();
    Ui::settle();
    EXPECT_FALSE(Application::shared().isActive());
    if (!screenshot.isEmpty()) {
        ASSERT_TRUE(waitForPageText(view, "演示") && waitUntilPainted(view));
        Ui::screenshot(screenshot);
    }
    clickElement(view, selector);
    ASSERT_TRUE(Ui::waitUntil([] { return Application::shared().isActive(); }));
    Ui::waitForReplies();
}

inline void confirmPayment(const QString& choice, const QString& screenshot = {})
{
    Ui::tap("btnTryPay");
    Ui::tap(choice);
    if (!screenshot.isEmpty())
        Ui::screenshot(screenshot);
    Ui::tap("buttonToPay");
}

inline void withdraw(const QString& amount)
{
    Ui::tap("withdrawalRow");
    Ui::waitForScreen<ZQTransferViewController>();
    Ui::fill("textField", amount);
    Ui::screenshot("withdrawal");
    Ui::tap("withdrawButton");
}
