#include "platform/ui/Keyboard.h"

#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QTextEdit>

Keyboard& Keyboard::shared()
{
    static auto* keyboard = new Keyboard;
    return *keyboard;
}

Keyboard::Keyboard()
    : QObject(qApp)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) {
        // A visit to another application's window neither ends the editing nor begins it anew.
        if (QApplication::activeWindow() && (!focus || focus != m_focus))
            followFocus();
    });
    connect(QApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            &Keyboard::followFocus);
}

bool Keyboard::isTextInput(const QWidget* widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return !field->isReadOnly();
    const auto* view = qobject_cast<const QTextEdit*>(widget);
    return view && !view->isReadOnly();
}

void Keyboard::followFocus()
{
    m_focus = QApplication::focusWidget();
    const bool wasShown = std::exchange(m_shown, isTextInput(m_focus));
    if (m_shown)
        emit willShow(QApplication::inputMethod()->keyboardRectangle().toRect());
    else if (wasShown)
        emit willHide();
}
