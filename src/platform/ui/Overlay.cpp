#include "platform/ui/Overlay.h"

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"

Overlay::Overlay()
{
    setGeometry(Screen::bounds());
}

void Overlay::showInWindow()
{
    PhoneWindow::shared().endEditing();
    PhoneWindow::shared().addOnTop(this);
}

void Overlay::remove()
{
    hide();
    deleteLater();
}
