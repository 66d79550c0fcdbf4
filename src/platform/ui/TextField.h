#pragma once

#include "platform/ui/Decorated.h"

#include <QLineEdit>

class Button;

/// One line of input, without a frame.
class TextField : public Decorated<QLineEdit> {
    Q_OBJECT

public:
    enum class ClearButtonMode { Never, WhileEditing, Always };

    explicit TextField(QWidget* parent = nullptr);

    void setFontSize(int points);
    void setTextColor(const QColor& color);
    void setPlaceholderColor(const QColor& color);
    /// Draws what is typed in bold, and the placeholder in the regular weight.
    void setTypedTextBold(bool bold);
    void setSecure(bool secure);
    /// How far the text keeps from the edges.
    void setInsets(int left, int right);
    /// The button shows only while there is text to clear.
    void setClearButtonMode(ClearButtonMode mode);

signals:
    void beganEditing();
    void endedEditing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setColor(QPalette::ColorRole role, const QColor& color);
    void placeClearButton();
    void applyWeight();

    Button* m_clearButton;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    int m_leftInset = 0;
    int m_rightInset = 0;
    bool m_typedTextBold = false;
};
