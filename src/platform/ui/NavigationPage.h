#pragma once

#include <QWidget>

class NavigationBar;
class ViewController;

/// One screen of a navigation stack with its bar, which slide together.
class NavigationPage : public QWidget {
    Q_OBJECT

public:
    NavigationPage(ViewController* screen, bool canGoBack);

    ViewController* controller() const { return m_screen; }
    NavigationBar* bar() const { return m_bar; }
    bool isBarHidden() const { return m_barHidden; }
    void setBarHidden(bool hidden);

signals:
    /// A drag from the left edge to the right.
    void swipedBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewController* m_screen;
    NavigationBar* m_bar = nullptr;
    bool m_barHidden = false;
};
