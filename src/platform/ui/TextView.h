#pragma once

#include <QTextEdit>

/// Several lines of plain-text input on a clear ground, without a frame or scroll bars.
class TextView : public QTextEdit {
    Q_OBJECT

public:
    /// How far right of the caret a hint begins, so that the caret stands before it.
    static constexpr int placeholderIndent = 4;

    explicit TextView(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    /// Never read as HTML. The caret goes to the end.
    void setText(const QString& text);
    void setFontSize(int points);
    void setTextColor(const QColor& color);
    /// Shown while the view holds nothing, `placeholderIndent` right of the caret.
    void setPlaceholderText(const QString& text);
    void setPlaceholderColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    /// Whether an input method holds text that is not committed yet.
    bool isComposing() const;

signals:
    void beganEditing();
    void endedEditing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setColor(QPalette::ColorRole role, const QColor& color);

    QString m_placeholder;
};
