#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/Theme.h"

#include <QWidget>

/// The pull-to-refresh header or the load-more footer of a `ScrollView`, which makes and places it.
class RefreshControl : public QWidget {
    Q_OBJECT

public:
    enum class Edge { Top, Bottom };

    /// Its height, which is also how far the member has to pull.
    static constexpr int extent = 54;

    RefreshControl(Edge edge, const Callback<>& action, QWidget* parent);

    /// Holds the control open and runs its action, unless it is refreshing already.
    void beginRefreshing();
    void endRefreshing();
    bool isRefreshing() const { return m_refreshing; }

    /// How far the content is pulled past this edge.
    void setPull(double distance);
    /// The member has let go: refreshes if the pull went far enough.
    void release();

    void setTexts(const QString& pull, const QString& release, const QString& refreshing);
    QString text() const;
    void setColor(const QColor& color);

signals:
    void refreshingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintArrow(QPainter& painter) const;
    void paintSpinner(QPainter& painter) const;

    Edge m_edge;
    Callback<> m_action;
    QString m_pullText;
    QString m_releaseText;
    QString m_refreshingText;
    QColor m_color = Theme::secondaryText;
    Timer m_spin;
    bool m_armed = false;
    bool m_refreshing = false;
};
