#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

class QBoxLayout;

/// A question or a notice in the middle of the window. Its buttons are named "alertButton0" and so on.
class Alert : public Overlay {
    Q_OBJECT

public:
    /// `chosen` gets the index of the tapped button; Esc chooses the first.
    static Alert* show(const QString& title, const QString& message, const QStringList& buttons,
                       const Callback<int>& chosen = {});

    void cancel() override { choose(0); }

private:
    explicit Alert(Callback<int> chosen);

    static QBoxLayout* makeTexts(const QString& title, const QString& message, QWidget* box);
    QBoxLayout* makeButtons(const QStringList& titles, QWidget* box);
    void choose(int index);

    Callback<int> m_chosen;
};
