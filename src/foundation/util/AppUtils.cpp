#include "foundation/util/AppUtils.h"

#include "foundation/widgets/UIImageZQ.h"
#include "platform/list/TableView.h"
#include "platform/ui/Fonts.h"

QImage AppUtils::imageWithColor(const QColor& color, const QSize& size)
{
    return UIImageZQ::pngImageWithColor(color, size);
}

QSizeF AppUtils::sizeScaledToFit(const QSizeF& size, const QSizeF& target)
{
    return size.scaled(target.boundedTo(size), Qt::KeepAspectRatio);
}

QImage AppUtils::imageScaledToFit(const QImage& image, const QSizeF& target)
{
    const QSizeF size = image.deviceIndependentSize();
    return image.isNull()
               ? image
               : UIImageZQ::scaleToScale(image, sizeScaledToFit(size, target).width() / size.width());
}

QSize AppUtils::sizeOfText(const QString& text, int fontSize, const QSize& maximum)
{
    return Fonts::textSize(text, Fonts::system(fontSize), maximum.width()).boundedTo(maximum);
}

void AppUtils::hideExtraSeparators(TableView& table)
{
    auto* footer = new QWidget;
    footer->resize(0, 0);
    table.setTableFooterView(footer);
}
