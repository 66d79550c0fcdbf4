#pragma once

#include <QWidget>

#include <functional>

/// One row of a `TableView`. It is used for row after row, so whoever fills it sets everything that it shows.
class TableViewCell : public QWidget {
    Q_OBJECT

public:
    using BackgroundPainter = std::function<void(QPainter& painter, const QRectF& bounds)>;

    explicit TableViewCell(QWidget* parent = nullptr);

    /// Invalid, which shows the table through it, unless set.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    /// Draws the background in place of the plain colour.
    void setBackgroundPainter(BackgroundPainter painter);

    /// Whether the row darkens under the finger; it does not unless set.
    void setHighlightsOnPress(bool highlights) { m_highlightsOnPress = highlights; }

protected:
    /// The row has left the screen: stop what runs for it.
    virtual void prepareForReuse() {}
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TableView;

    void setPressed(bool pressed);

    QString m_reuseIdentifier;
    QColor m_backgroundColor;
    BackgroundPainter m_backgroundPainter;
    QColor m_separatorColor;
    int m_separatorInset = 0;
    bool m_highlightsOnPress = false;
    bool m_pressed = false;
};
