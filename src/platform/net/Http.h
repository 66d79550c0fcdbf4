#pragma once

#include "platform/net/HttpTask.h"

#include <QMap>

/// The HTTP client. Certificates are always verified, a request with a body is never sent twice, every
/// request ends within its deadline, and no redirect leads to another origin.
namespace Http {

/// `done` is called once, later, on the main thread. The task deletes itself; hold it in a `QPointer`.
HttpTask* send(const HttpRequest& request, const Callback<const HttpReply&>& done);

/// A request that carries the parameters form-encoded: as the query of a GET, else as the body.
HttpRequest formRequest(const QByteArray& method, const QUrl& url, const QMap<QString, QString>& parameters);
QByteArray encodeForm(const QMap<QString, QString>& parameters);

/// While held, requests wait, and TLS is not loaded for them.
void setHeld(bool held);

/// How many requests are under way.
qsizetype pendingCount();

} // namespace Http
