#include "platform/ui/Theme.h"

#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QPalette>

void Theme::apply()
{
    QApplication::setStyle("Fusion");
    QApplication::setFont(Fonts::system(Fonts::bodySize));

    QPalette palette(surface, surface);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, placeholderText);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, surface);
    QApplication::setPalette(palette);
}
