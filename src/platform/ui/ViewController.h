#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Panel.h"

class NavigationController;
class QAbstractButton;
class TabBarController;

/// A screen, which is its own view. It is made without a parent and handed to `push`, `present` or a
/// container, which owns it from then on and deletes it once it has been popped or dismissed.
class ViewController : public Panel {
    Q_OBJECT

public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController();

    // What the navigation bar shows for this screen. The screen owns the views; none removes one.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);
    QWidget* leftBarItem() const { return m_leftBarItem; }
    void setLeftBarItem(QWidget* item);
    /// A left item that leads back, so that Esc presses it too.
    void setBackItem(QAbstractButton* item);
    QAbstractButton* backItem() const;
    QWidget* rightBarItem() const { return m_rightBarItem; }
    void setRightBarItem(QWidget* item);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

    /// The nearest containers around this screen, or none.
    ViewController* parentViewController() const;
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    // These four are safe in a late callback: on a screen that has been left they change nothing.
    /// Pushes onto the navigation stack while this screen is its top.
    void push(ViewController* screen, bool animated = true);
    /// Takes this screen, and those above it, off its navigation stack.
    void pop(bool animated = true);
    /// Slides a screen up over everything.
    void present(ViewController* screen, bool animated = true, const Callback<>& done = {});
    /// Closes what this screen presents or, when it presents nothing, the presentation that it is in.
    void dismiss(bool animated = true, const Callback<>& done = {});

    /// False once the screen has been popped or dismissed, although it may still be sliding away.
    bool isInWindow() const;
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;

    /// Esc. A screen that has something of its own to close does so and answers true.
    virtual bool goBack() { return false; }

    /// Whether a swipe from the left edge leads back from this screen.
    bool allowsSwipeBack = true;

    bool isViewLoaded() const { return m_loaded; }
    void loadViewIfNeeded();
    Appearance appearance() const { return m_appearance; }
    /// For containers: makes the appearance calls that lead to the state.
    void setAppearance(Appearance target);

signals:
    void navigationItemChanged();

protected:
    /// Builds the content, just before the screen is first shown; the screen has its size by then.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

    /// For containers: passes the appearance on to the visible child.
    virtual void forwardAppearance() {}

private:
    void approach(Appearance target);
    void enter(Appearance state);
    void replaceItem(QPointer<QWidget>& slot, QWidget* item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_leftBarItem;
    QPointer<QWidget> m_rightBarItem;
    Appearance m_appearance = Appearance::Disappeared;
    Appearance m_target = Appearance::Disappeared;
    bool m_leftItemLeadsBack = false;
    bool m_hidesBackButton = false;
    bool m_loaded = false;
    bool m_loading = false;
};
