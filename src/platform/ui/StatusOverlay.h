#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/Panel.h"

class ActivityIndicator;
class ImageView;
class Label;

/// The plate in the middle of the window for a spinner, progress or a short text. It lets touches through.
/// A text goes by itself; a spinner or progress stays until it is dismissed or replaced.
class StatusOverlay : public Panel {
    Q_OBJECT

public:
    enum class Kind { Spinner, Progress, Success, Info, Error };
    Q_ENUM(Kind)

    static StatusOverlay& shared();

    static void showSpinner(const QString& text = {});
    static void showProgress(qreal fraction, const QString& text = {});
    static void showSuccess(const QString& text);
    static void showInfo(const QString& text);
    static void showError(const QString& text);
    static void dismiss();
    /// Dismisses a spinner or progress, but leaves a text its time to be read.
    static void dismissSpinner();
    static bool isShowing();

    /// What it shows, or showed last.
    Kind kind() const { return m_kind; }
    QString text() const;
    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void shown(StatusOverlay::Kind kind, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit StatusOverlay(QWidget* window);

    void display(Kind kind, const QString& text);
    void layOut();
    QRect symbolFrame() const;
    bool isBusy() const { return m_kind == Kind::Spinner || m_kind == Kind::Progress; }

    Label* m_label;
    ImageView* m_symbol;
    ActivityIndicator* m_spinner;
    Timer m_expiry;
    Kind m_kind = Kind::Info;
    qreal m_progress = 0;
};
