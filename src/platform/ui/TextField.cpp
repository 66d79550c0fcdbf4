#include "platform/ui/TextField.h"

#include "platform/ui/Button.h"
#include "platform/ui/Fonts.h"

#include <QPainter>

namespace {

constexpr int clearButtonWidth = 30;

} // namespace

TextField::TextField(QWidget* parent)
    : Decorated(parent)
    , m_clearButton(new Button(this))
{
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setColor(QPalette::Base, Qt::transparent);

    m_clearButton->setObjectName("clearButton");
    m_clearButton->setImageName("clearText");
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->hide();
    connect(m_clearButton, &Button::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &TextField::placeClearButton);
    connect(this, &QLineEdit::textChanged, this, &TextField::applyWeight);
}

void TextField::setFontSize(int points)
{
    setFont(Fonts::system(points));
    applyWeight();
}

void TextField::setTextColor(const QColor& color)
{
    setColor(QPalette::Text, color);
}

void TextField::setPlaceholderColor(const QColor& color)
{
    setColor(QPalette::PlaceholderText, color);
}

void TextField::setTypedTextBold(bool bold)
{
    m_typedTextBold = bold;
    applyWeight();
}

void TextField::setSecure(bool secure)
{
    setEchoMode(secure ? Password : Normal);
}

void TextField::setInsets(int left, int right)
{
    m_leftInset = left;
    m_rightInset = right;
    placeClearButton();
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    m_clearButtonMode = mode;
    placeClearButton();
}

void TextField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    decoration().paint(painter, rect());
    painter.end();
    QLineEdit::paintEvent(event);
}

void TextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeClearButton();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    placeClearButton();
    emit beganEditing();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    placeClearButton();
    emit endedEditing();
}

void TextField::setColor(QPalette::ColorRole role, const QColor& color)
{
    QPalette changed = palette();
    changed.setColor(role, color);
    setPalette(changed);
}

void TextField::placeClearButton()
{
    const bool offered = m_clearButtonMode == ClearButtonMode::Always
                         || (m_clearButtonMode == ClearButtonMode::WhileEditing && hasFocus());
    const bool shown = offered && !text().isEmpty();
    m_clearButton->setGeometry(width() - clearButtonWidth, 0, clearButtonWidth, height());
    m_clearButton->setVisible(shown);
    setTextMargins(m_leftInset, 0, shown ? std::max(m_rightInset, clearButtonWidth) : m_rightInset, 0);
}

void TextField::applyWeight()
{
    QFont weighted = font();
    weighted.setBold(m_typedTextBold && !text().isEmpty());
    if (weighted != font())
        setFont(weighted);
}
