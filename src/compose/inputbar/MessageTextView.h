#pragma once

#include "platform/ui/TextView.h"

/// The message box, in which the return key sends. Shift with it breaks the line.
class MessageTextView : public TextView {
    Q_OBJECT

public:
    explicit MessageTextView(QWidget* parent = nullptr);

    /// The height that shows the whole text.
    int fittingHeight() const;
    /// Holds neither text nor anything that an input method is composing.
    bool isBlank() const { return document()->isEmpty() && !isComposing(); }

signals:
    /// The text changed, or what an input method is composing.
    void edited();
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void commitComposition();
};
