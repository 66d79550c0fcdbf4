#pragma once

#include "foundation/api/KAPIServiceExtension.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>

#include <functional>

/// Fetches a list page by page, one request at a time. A reply without "data" ends the list. A record
/// with an "id" is handed out once, until the list starts again.
class Pager : public QObject {
    Q_OBJECT

public:
    using Call = std::function<KAPIServiceExtension::Call>;

    explicit Pager(Call call, QObject* parent = nullptr);

    /// Starts again from page 1; whatever is still on its way no longer counts.
    void refresh();
    /// Asks for the next page, unless one is on its way or the list has ended.
    void loadMore();

    /// The page that the next request asks for.
    qint64 index() const { return m_index; }
    bool isLoading() const { return m_loading; }
    bool hasEnded() const { return m_ended; }

    /// Whether a first page without "data" ends the list too; otherwise page 2 can still be asked for.
    bool endsWithoutFirstPage = false;

signals:
    /// Replaces the rows. `hasData` is false when the member has nothing at all.
    void firstPageArrived(const QJsonArray& list, bool hasData);
    /// Adds to the rows.
    void nextPageArrived(const QJsonArray& list);
    /// Follows every request that still counts, whatever became of it.
    void finished();

private:
    void receive(const QJsonObject& reply);
    QJsonArray takeUnknown(const QJsonArray& list);
    void finish(quint64 request);
    bool isAwaited(quint64 request) const { return m_loading && request == m_lastRequest; }

    Call m_call;
    QSet<QString> m_knownIds;
    qint64 m_index = 1;
    quint64 m_lastRequest = 0;
    bool m_loading = false;
    bool m_ended = false;
};
