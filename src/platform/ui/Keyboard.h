#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

/// Shows and hides with the text focus.
class Keyboard : public QObject {
    Q_OBJECT

public:
    static Keyboard& shared();

    static bool isTextInput(const QWidget* widget);
    bool isShown() const { return m_shown; }

signals:
    /// The frame is the input method's, in the window; it is empty on a desktop.
    void willShow(const QRect& frame);
    void willHide();

private:
    Keyboard();
    void followFocus();

    QPointer<QWidget> m_focus;
    bool m_shown = false;
};
