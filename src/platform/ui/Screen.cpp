#include "platform/ui/Screen.h"

#include <QGuiApplication>

namespace {

QSize screenSize(375, 667);

} // namespace

QSize Screen::size()
{
    return screenSize;
}

int Screen::width()
{
    return screenSize.width();
}

int Screen::height()
{
    return screenSize.height();
}

QRect Screen::bounds()
{
    return {QPoint(), screenSize};
}

qreal Screen::scale()
{
    return qGuiApp->devicePixelRatio();
}

void Screen::setSize(QSize size)
{
    screenSize = size;
}
