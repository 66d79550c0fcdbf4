#pragma once

#include "platform/ui/TextView.h"

/// A text view that takes, of whatever is typed, pasted or composed, as many whole characters as fit.
class LimitedTextView : public TextView {
    Q_OBJECT

public:
    /// The limit counts UTF-16 units.
    LimitedTextView(qsizetype limit, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// How many units may take the selection's place.
    qsizetype room() const;

    qsizetype m_limit;
};
