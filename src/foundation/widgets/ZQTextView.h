#pragma once

#include <QWidget>

class Label;
class TextView;

/// Several lines of input with a placeholder and a count of the characters. The limit only colours the count.
class ZQTextView : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultLimit = 400;

    explicit ZQTextView(const QRect& frame, QWidget* parent = nullptr);

    // These take effect with the next edit.
    QString placeholder = "请填写您要投诉的内容及时间等具体信息";
    QColor placeholderTextColor{170, 170, 170};
    QColor textColor = Qt::black;
    qint64 limitCount = defaultLimit;
    Qt::EnterKeyType keyboardReturnType = Qt::EnterKeyNext;

    TextView* textView() const { return m_textView; }
    bool textViewIsFirstResponsder() const;
    void textViewBecomeFirstResponsder();
    /// Against the default limit, whatever `limitCount` is.
    bool textViewLengthExceedLimit() const { return m_contentLength > defaultLimit; }
    bool textViewContentIsPlaceholder() const;

private:
    void configureSubviews();
    void configureCounter();
    void configureTextViewEditColorMode();
    void configureTextViewPlaceholderMode();
    bool textViewEditInPlaceholderMode() const;
    void textViewDidBeginEditing() { configureTextViewEditColorMode(); }
    void textViewDidChange();
    void inner_textViewExceedLimit();
    void inner_textViewNotExceedLimit();
    void textViewDidEndEditing();
    /// Without counting it as typed.
    void showText(const QString& text);

    TextView* m_textView;
    Label* m_limitLabel = nullptr;
    qint64 m_contentLength = 0;
};
