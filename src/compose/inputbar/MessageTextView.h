#pragma once

#include "platform/ui/TextView.h"

/// The message box, in which the return key sends. Shift with it breaks the line.
class MessageTextView : public TextView {
    Q_OBJECT

public:
    explicit MessageTextView(QWidget* parent = nullptr);

    /// The height that shows the whole text, or as many of its lines as stay under the limit.
    int fittingHeight(int limit) const;
    /// Holds neither text nor anything that an input method is composing.
    bool isBlank() const { return document()->isEmpty() && !isComposing(); }

    /// Acts on a key that was pressed while nothing was being edited, if it is one that edits or sends.
    /// One that edits takes the focus.
    bool takeKey(QKeyEvent& event);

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
