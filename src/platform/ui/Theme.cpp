#include "platform/ui/Theme.h"

#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>

namespace {

class PhoneStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // Qt's own black circle is as large as a Chinese character in the application's font.
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'•';
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

void Theme::apply()
{
    QApplication::setStyle(new PhoneStyle("Fusion"));
    QApplication::setFont(Fonts::system(Fonts::bodySize));

    QPalette palette(surface, surface);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, placeholderText);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, surface);
    QApplication::setPalette(palette);
}
