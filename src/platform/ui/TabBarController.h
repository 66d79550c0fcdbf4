#pragma once

#include "platform/ui/TabBar.h"
#include "platform/ui/ViewController.h"

class Stage;

/// Screens side by side above a tab bar. Each is loaded when its tab is first shown.
class TabBarController : public ViewController {
    Q_OBJECT

public:
    TabBarController();

    /// Takes ownership of the screen. The first tab starts selected.
    void addTab(ViewController* screen, const QString& title, const QString& imageName);
    QList<ViewController*> viewControllers() const { return m_screens; }
    TabBar* tabBar() const { return m_tabBar; }

    int selectedIndex() const { return m_selectedIndex; }
    /// Asks neither `didSelectItem` nor `shouldSelectViewController`.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const { return m_screens.value(m_selectedIndex); }
    /// Does what a tap on the tab does.
    void tapTab(int index);

    bool goBack() override;

protected:
    /// A tab was tapped; called before `shouldSelectViewController`.
    virtual void didSelectItem(int /*index*/) {}
    virtual bool shouldSelectViewController(ViewController* /*screen*/) { return true; }

    void forwardAppearance() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    Stage* m_stage;
    TabBar* m_tabBar;
    QList<ViewController*> m_screens;
    int m_selectedIndex = 0;
};
