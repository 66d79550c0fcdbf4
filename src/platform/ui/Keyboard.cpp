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
    connect(qApp, &QApplication::focusChanged, this, &Keyboard::followFocus);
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
    const bool wasShown = std::exchange(m_shown, isTextInput(QApplication::focusWidget()));
    if (m_shown)
        emit willShow(QApplication::inputMethod()->keyboardRectangle().toRect());
    else if (wasShown)
        emit willHide();
}
