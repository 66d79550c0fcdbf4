#pragma once

#include <QWidget>

/// A row of dots, one for each page, in the middle of its frame.
class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int count);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    void setColors(const QColor& indicator, const QColor& currentIndicator);

    QSize sizeHint() const override;

signals:
    /// The member tapped the dot of this page.
    void valueChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int firstDotLeft() const;

    QColor m_color = Qt::lightGray;
    QColor m_currentColor = Qt::gray;
    int m_numberOfPages = 1;
    int m_currentPage = 0;
};
