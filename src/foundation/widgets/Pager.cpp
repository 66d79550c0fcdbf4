#include "foundation/widgets/Pager.h"

#include "platform/core/Clock.h"

#include <memory>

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
    // Some replies reach neither callback; the request is over all the same once they have been dropped.
    const std::shared_ptr<void> underWay(nullptr, [done](void*) {
        if (done)
            Clock::post(done);
    });
    const auto success = [this, request, done, underWay](const QJsonObject& reply) {
        if (isAwaited(request))
            receive(reply);
        done();
    };
    m_call({{"pageNum", QString::number(m_index)}}, {this, success}, {this, done});
}

void Pager::receive(const QJsonObject& reply)
{
    const bool isFirst = m_index++ == 1;
    const bool hasData = reply["data"].isObject();
    const QJsonArray list = reply["data"]["list"].toArray();
    m_ended = !hasData && (!isFirst || endsWithoutFirstPage);
    if (isFirst)
        emit firstPageArrived(list, hasData);
    else if (hasData)
        emit nextPageArrived(list);
}

void Pager::finish(quint64 request)
{
    if (!isAwaited(request))
        return;
    m_loading = false;
    emit finished();
}
