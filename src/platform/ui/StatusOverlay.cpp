#include "platform/ui/StatusOverlay.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr QColor plateColor(48, 48, 54, 240);
constexpr int plateRadius = 12;
constexpr int smallestWidth = 104;
constexpr int padding = 18;
constexpr int symbolSide = 36;
constexpr int gap = 8;
constexpr QSize largestText(210, 220);
constexpr int longestText = 400;

Clock::Duration readingTime(const QString& text)
{
    return std::min<Clock::Duration>(1500ms + 80ms * text.size(), 5s);
}

QString symbolName(StatusOverlay::Kind kind)
{
    using enum StatusOverlay::Kind;
    return kind == Success ? "statusSuccess" : kind == Error ? "statusError" : "statusInfo";
}

} // namespace

StatusOverlay& StatusOverlay::shared()
{
    static QPointer<StatusOverlay> overlay;
    if (!overlay)
        overlay = new StatusOverlay(&PhoneWindow::shared());
    return *overlay;
}

StatusOverlay::StatusOverlay(QWidget* window)
    : Panel(plateColor, window)
    , m_label(new Label({}, Fonts::bodySize, Qt::white, this))
    , m_symbol(new ImageView(this))
    , m_spinner(new ActivityIndicator(ActivityIndicator::Style::WhiteLarge, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setCornerRadius(plateRadius);
    m_label->setObjectName("statusText");
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hide();
}

void StatusOverlay::showSpinner(const QString& text)
{
    shared().display(Kind::Spinner, text);
}

void StatusOverlay::showProgress(qreal fraction, const QString& text)
{
    shared().m_progress = std::clamp(fraction, 0.0, 1.0);
    shared().display(Kind::Progress, text);
}

void StatusOverlay::showSuccess(const QString& text)
{
    shared().display(Kind::Success, text);
}

void StatusOverlay::showInfo(const QString& text)
{
    shared().display(Kind::Info, text);
}

void StatusOverlay::showError(const QString& text)
{
    shared().display(Kind::Error, text);
}

void StatusOverlay::dismiss()
{
    shared().m_expiry.stop();
    shared().hide();
}

void StatusOverlay::dismissSpinner()
{
    if (shared().isBusy())
        dismiss();
}

bool StatusOverlay::isShowing()
{
    return !shared().isHidden();
}

QString StatusOverlay::text() const
{
    return m_label->text();
}

QColor StatusOverlay::textColor() const
{
    return m_label->textColor();
}

void StatusOverlay::setTextColor(const QColor& color)
{
    m_label->setTextColor(color);
}

void StatusOverlay::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    if (m_kind != Kind::Progress)
        return;
    constexpr int quarterTurn = 90 * 16;
    const QRect ring = symbolFrame().adjusted(2, 2, -2, -2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::secondaryText, 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Theme::accent, 2.5));
    painter.drawArc(ring, quarterTurn, qRound(-4 * quarterTurn * m_progress));
}

void StatusOverlay::display(Kind kind, const QString& text)
{
    m_kind = kind;
    m_label->setText(text.left(longestText));
    m_symbol->setImage(isBusy() ? QImage() : Images::tinted(Images::named(symbolName(kind)), textColor()));
    if (kind == Kind::Spinner)
        m_spinner->startAnimating();
    else
        m_spinner->stopAnimating();
    if (isBusy())
        m_expiry.stop();
    else
        m_expiry.startOnce(readingTime(text), {this, &QWidget::hide});

    layOut();
    PhoneWindow::shared().addOnTop(this);
    update();
    emit shown(kind, text);
}

void StatusOverlay::layOut()
{
    const QSize text = m_label->text().isEmpty()
                           ? QSize(0, -gap)
                           : Fonts::textSize(m_label->text(), m_label->font(), largestText.width());
    const QSize fitted = text.boundedTo(largestText);
    resize(std::max(smallestWidth, fitted.width() + 2 * padding),
           2 * padding + symbolSide + gap + fitted.height());
    move(Screen::bounds().center() - rect().center());
    m_symbol->setGeometry(symbolFrame());
    m_spinner->setGeometry(symbolFrame());
    m_label->setGeometry(padding, padding + symbolSide + gap, width() - 2 * padding, fitted.height());
}

QRect StatusOverlay::symbolFrame() const
{
    return {(width() - symbolSide) / 2, padding, symbolSide, symbolSide};
}
