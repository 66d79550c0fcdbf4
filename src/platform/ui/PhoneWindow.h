#pragma once

#include "platform/ui/ViewController.h"

class Overlay;
class QKeyEvent;
class Stage;

/// The one window: a root screen, the screens presented over it, and the overlays above them all.
/// Its screens load only once it is shown.
class PhoneWindow : public Panel {
    Q_OBJECT

public:
    static PhoneWindow& shared();
    /// Deletes the window with all that is in it, at the end of the process.
    static void destroyShared();

    ViewController* rootViewController() const { return m_screens.value(0); }
    /// The window becomes the screen's Qt parent. An earlier root stays alive, hidden, until its holder
    /// deletes it (with `deleteLater`); the screens presented over it are dismissed.
    void setRootViewController(ViewController* root);

    /// The root, then the presented screens.
    QList<ViewController*> screens() const;
    /// The screen that the member sees, looked up through navigation stacks and tabs.
    ViewController* visibleViewController() const;

    void present(ViewController* screen, bool animated = true, const Callback<>& done = {});
    /// Dismisses a presented screen and those over it.
    void dismiss(ViewController* presented, bool animated = true, const Callback<>& done = {});
    /// Dismisses every presented screen, overlay and spinner at once.
    void dismissEverything();

    /// Shows a view above the screens and overlays; the window becomes its parent.
    void addOnTop(QWidget* view);
    Overlay* topOverlay() const;

    /// Restores and raises the window, as when the member opens the application again.
    void bringToFront();
    /// Takes the text focus away, which hides the keyboard.
    void endEditing();
    /// What Esc does: cancels the top overlay, else presses the visible screen's way back.
    void goBack();

    void setVisible(bool visible) override;

signals:
    /// The window has begun to paint a frame.
    void painting();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    PhoneWindow();

    void showTop(bool animated, bool rising, const QList<QPointer<ViewController>>& removed,
                 const Callback<>& done);
    bool handleKey(const QKeyEvent& event);
    bool focusNextField(int step);

    Stage* m_stage;
    QWidget* m_statusBar;
    QList<QPointer<ViewController>> m_screens;
    bool m_minimised = false;
};
