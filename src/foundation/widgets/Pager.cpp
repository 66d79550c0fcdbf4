#include "foundation/widgets/Pager.h"

#include "foundation/api/RequestEnd.h"
#include "foundation/util/Json.h"

Pager::Pager(Call call, QObject* parent)
    : QObject(parent)
    , m_call(std::move(call))
{
}

void Pager::refresh()
{
    m_index = 1;
    m_loading = false;
    m_ended = false;
    loadMore();
}

void Pager::loadMore()
{
    if (m_loading || m_ended)
        return;
    m_loading = true;
    const quint64 request = ++m_lastRequest;
    const Callback<> done(this, [this, request] { finish(request); });
    const auto success = [this, request, done, end = atRequestEnd(done)](const QJsonObject& reply) {
        if (isAwaited(request))
            receive(reply);
        done();
    };
    m_call({{"pageNum", QString::number(m_index)}}, {this, success}, {this, done});
}

void Pager::receive(const QJsonObject& reply)
{
    const bool isFirst = m_index++ == 1;
    if (isFirst)
        m_knownIds.clear();
    const QJsonValue scanDict = reply["data"];
    const QJsonArray scanArray = takeUnknown(scanDict["list"].toArray());
    const bool hasData = scanDict.isObject();
    m_ended = !hasData && (!isFirst || endsWithoutFirstPage);
    if (isFirst)
        emit firstPageArrived(scanArray, hasData);
    else if (hasData)
        emit nextPageArrived(scanArray);
}

// A record that is made between two requests pushes the server's pages down, so a page may begin with the
// end of the one before.
QJsonArray Pager::takeUnknown(const QJsonArray& list)
{
    QJsonArray unknown;
    for (const QJsonValue record : list) {
        const QString id = Json::text(record["id"]);
        if (m_knownIds.contains(id))
            continue;
        if (!id.isEmpty() && id != "0")
            m_knownIds.insert(id);
        unknown += record;
    }
    return unknown;
}

void Pager::finish(quint64 request)
{
    if (!isAwaited(request))
        return;
    m_loading = false;
    emit finished();
}
