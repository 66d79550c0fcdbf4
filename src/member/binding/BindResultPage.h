#pragma once

#include "platform/ui/ViewController.h"

class Label;

/// What the two pages that end a binding share: a patterned backdrop, the crest and one gold button.
class BindResultPage : public ViewController {
    Q_OBJECT

public:
    /// The button's action, which is the only way out.
    virtual void bundle() = 0;

protected:
    QRect centred(int top, QSize size) const { return {QPoint((width() - size.width()) / 2, top), size}; }

    void addLogo(int top);
    /// An icon and its text, centred together.
    void addHeadline(const QString& imageName, const QString& text, const QColor& color, int top);
    Label* addLine(const QString& text, const QColor& color, const QRect& frame);
    void addButton(const QString& title, int top);

    void paintEvent(QPaintEvent* event) override;
};
