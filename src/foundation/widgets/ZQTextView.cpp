#include "foundation/widgets/ZQTextView.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

namespace {

constexpr int textHeight = 222;
constexpr int fontSize = 15;
constexpr int placeholderFontSize = 14;
constexpr QColor textBackground(245, 245, 245);

constexpr int counterFontSize = 10;
constexpr int counterWidth = 200;
constexpr int counterRightMargin = 8;
constexpr int counterFromBottom = 18;
constexpr auto withinLimitColor = Qt::red;
constexpr auto overLimitColor = Qt::blue;

} // namespace

ZQTextView::ZQTextView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , m_textView(new TextView(this))
{
    setGeometry(frame);
    configureSubviews();
    connect(m_textView, &TextView::beganEditing, this, &ZQTextView::textViewDidBeginEditing);
    connect(m_textView, &TextView::textChanged, this, &ZQTextView::textViewDidChange);
    connect(m_textView, &TextView::endedEditing, this, &ZQTextView::textViewDidEndEditing);
}

void ZQTextView::configureSubviews()
{
    m_textView->setGeometry(0, 0, width(), textHeight);
    m_textView->setBackgroundColor(textBackground);
    m_textView->setTextColor(placeholderTextColor);
    m_textView->setFontSize(fontSize);
    m_textView->setText(placeholder);
    configureCounter();
}

void ZQTextView::configureCounter()
{
    auto* maximum = new Label(QString("/%1").arg(limitCount), counterFontSize, Qt::magenta, this);
    maximum->adjustSize();
    maximum->move(width() - maximum->width() - counterRightMargin, height() - counterFromBottom);

    m_limitLabel = new Label("0", counterFontSize, withinLimitColor, this);
    m_limitLabel->setObjectName("limitLabel");
    m_limitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_limitLabel->setGeometry(maximum->x() - counterWidth, maximum->y(), counterWidth, maximum->height());
}

bool ZQTextView::textViewIsFirstResponsder() const
{
    return m_textView->hasFocus();
}

void ZQTextView::textViewBecomeFirstResponsder()
{
    m_textView->setFocus();
}

bool ZQTextView::textViewContentIsPlaceholder() const
{
    return !m_textView->text().isEmpty() && m_contentLength == 0;
}

void ZQTextView::configureTextViewEditColorMode()
{
    if (m_textView->text() == placeholder)
        showText({});
    m_textView->setTextColor(textColor);
}

void ZQTextView::configureTextViewPlaceholderMode()
{
    showText(placeholder);
    m_textView->setTextColor(placeholderTextColor);
    m_textView->setFontSize(placeholderFontSize);
}

bool ZQTextView::textViewEditInPlaceholderMode() const
{
    return m_textView->text() == placeholder || m_contentLength == 0;
}

void ZQTextView::textViewDidChange()
{
    m_contentLength = m_textView->text().size();
    m_limitLabel->setText(QString::number(m_contentLength));
    if (m_contentLength > limitCount)
        inner_textViewExceedLimit();
    else
        inner_textViewNotExceedLimit();
}

void ZQTextView::inner_textViewExceedLimit()
{
    m_limitLabel->setTextColor(overLimitColor);
}

void ZQTextView::inner_textViewNotExceedLimit()
{
    m_limitLabel->setTextColor(withinLimitColor);
}

void ZQTextView::textViewDidEndEditing()
{
    if (textViewEditInPlaceholderMode())
        configureTextViewPlaceholderMode();
    else
        configureTextViewEditColorMode();
}

void ZQTextView::showText(const QString& text)
{
    const QSignalBlocker silent(m_textView);
    m_textView->setText(text);
}
