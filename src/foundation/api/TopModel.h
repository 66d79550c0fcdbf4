#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>
#include <QMap>
#include <QVariantMap>

#include <array>

class ActivityIndicator;
class HttpTask;

using ApiParameters = QMap<QString, QString>;
/// Receives the whole reply; the payload is under "data".
using ApiSuccess = Callback<const QJsonObject&>;
/// Receives the server's code or one of `TopModel::Failure`, and an empty text.
using ApiFailure = Callback<int, const QString&>;

/// The base of every API service: it signs, sends, checks the reply's envelope and shows its errors.
class TopModel {
public:
    enum class Method { Get, Post };
    enum Failure { BadCode = 0, NoResponse = -1, NoBody = -2, BadEnvelope = -3, BadJson = -5 };
    /// Who wants the request. One that the application sends of its own accord shows neither the spinner nor
    /// a failure to reach the server, since the member is waiting for nothing; a refusal shows all the same.
    enum class Asker { Member, Application };

    /// The codes that force a sign-out.
    static constexpr std::array SpecailCodes{1018, 1013, 1002, 1014, 1006};

    /// Adds "token", "userId", "nonce" and "sign".
    static ApiParameters unverisalProcess(ApiParameters parameters);
    /// Turns the values into texts and adds "nonce" and "sign", but nothing of the session.
    static ApiParameters specialProcess(const QVariantMap& parameters);

    /// Sends prepared parameters and later calls one of the callbacks. It calls neither for a code that
    /// forces a sign-out or for a reply that is a JSON array.
    static HttpTask* request(Method method, const ApiParameters& parameters, const QString& path,
                             const ApiSuccess& success, const ApiFailure& failure,
                             Asker asker = Asker::Member);
    /// The usual call: a POST of the parameters with the session's.
    static HttpTask* post(const QString& path, const ApiParameters& parameters, const ApiSuccess& success,
                          const ApiFailure& failure);

    static bool isSpecailCode(int code);
    /// Whether the request or its reply was lost on the way, or something other than the server answered
    /// (a body that is not JSON, such as a network's login page), which says nothing of the session.
    static bool isTransportFailure(int code) { return code == NoResponse || code == NoBody; }
    /// Whether the code is the server's own, rather than one of `Failure` for a reply that could not be had.
    static bool isServersCode(int code)
    {
        return code != BadCode && code != NoResponse && code != NoBody && code != BadEnvelope
               && code != BadJson;
    }
    /// The one indicator of all requests; none before the first, and after its screen has gone.
    static ActivityIndicator* activityIndicator();
};

/// The stored token of the last sign-in; empty when there is none.
QString lastSignToken();
