#pragma once

#include "platform/ui/NavigationBar.h"
#include "platform/ui/Stage.h"

class NavigationPage;

/// A stack of screens under a bar. It fills the window, as its root or presented.
class NavigationController : public ViewController {
    Q_OBJECT

public:
    /// A subclass that overrides `pushViewController` pushes its root in its own constructor instead.
    explicit NavigationController(ViewController* root = nullptr);

    /// Takes ownership of the screen, which starts with the bar shown.
    virtual void pushViewController(ViewController* screen, bool animated = true);
    void popViewController(bool animated = true);
    void popToViewController(ViewController* screen, bool animated = true);
    void popToRootViewController(bool animated = true);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;

    /// Of the top screen; a screen that is uncovered again has the bar as it left it.
    void setNavigationBarHidden(bool hidden);
    bool isNavigationBarHidden() const;

    const NavigationBarStyle& barStyle() const { return m_style; }
    void setBarTintColor(const QColor& color);
    void setTintColor(const QColor& color);
    void setTitleColor(const QColor& color);
    void setTitleFontSize(int points);

    bool goBack() override;

signals:
    /// The end of every push and pop, animated or not.
    void didShowViewController(ViewController* screen);

protected:
    /// Whether a swipe from the left edge may press the way back.
    virtual bool gestureRecognizerShouldBegin() const { return m_pages.size() > 1; }
    void forwardAppearance() override;

private:
    void addPage(ViewController* screen);
    void showTop(Stage::Motion motion, const QList<NavigationPage*>& removed = {});
    bool pressWayBack();
    void restyle();

    Stage* m_stage;
    QList<NavigationPage*> m_pages;
    NavigationBarStyle m_style;
};
