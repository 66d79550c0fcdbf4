#include "foundation/api/TopModel.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Http.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/ViewController.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr auto cardChargeVersionPath = "/1.1";
constexpr int nonceCount = 1'000'000;
/// The screen that asked shows its own text for this refusal.
constexpr int silentCode = 1032;

/// The one spinner of all requests. It does not count them: the first reply stops it.
QPointer<ActivityIndicator> indicator;

/// A request that waits for its reply.
struct Exchange {
    QString token; ///< Empty when the request carried no session.
    ApiSuccess success;
    ApiFailure failure;
    TopModel::Asker asker = TopModel::Asker::Member;

    void fail(int code) const { failure(code, QString("")); }
    bool isShown() const { return asker == TopModel::Asker::Member; }
    /// Of a reply that is not the server's answer.
    void showTransportFailure(const QString& text) const
    {
        if (isShown())
            StatusOverlay::showError(text);
    }
};

QString firstKnown(const QString& current, const QString& stored)
{
    if (!current.isEmpty())
        return current;
    return stored.isEmpty() ? "default" : stored;
}

ApiParameters addSessionParams(ApiParameters parameters)
{
    const UserModel& member = UserModel::shareManager();
    parameters["token"] = firstKnown(member.token, lastSignToken());
    parameters["userId"] = firstKnown(member.id, UserDefaults::text(DefaultsKey::userId));
    return parameters;
}

ApiParameters stringifyParams(const QVariantMap& parameters)
{
    ApiParameters texts;
    for (auto entry = parameters.cbegin(); entry != parameters.cend(); ++entry)
        texts[entry.key()] = Json::description(QJsonValue::fromVariant(entry.value()));
    return texts;
}

ApiParameters signParams(ApiParameters parameters)
{
    parameters["nonce"] = QString::number(QRandomGenerator::global()->generate() % nonceCount);
    QStringList pairs;
    for (auto entry = parameters.cbegin(); entry != parameters.cend(); ++entry)
        pairs.append(entry.key() + '=' + entry.value());
    parameters["sign"] = HelpCommon::md5(pairs.join('&')).toLower();
    return parameters;
}

void showActivityIndicator()
{
    ViewController* screen = HelpCommon::getPresentedViewController();
    if (!screen)
        return;
    if (!indicator) {
        indicator = new ActivityIndicator(ActivityIndicator::Style::WhiteLargeOnPlate, screen);
        indicator->setObjectName("requestIndicator");
    }
    indicator->setParent(screen);
    indicator->setGeometry(screen->rect());
    indicator->raise();
    indicator->startAnimating();
}

void stopActivityIndicator()
{
    if (indicator)
        indicator->stopAnimating();
}

std::optional<QString> textOfRefusal(const QJsonObject& reply)
{
    for (const char* key : {"inputErrors", "msg"}) {
        if (reply[key].isString())
            return reply[key].toString();
    }
    return std::nullopt;
}

std::optional<int> decimalCode(const QString& text)
{
    static const QRegularExpression decimal(R"(\A[+-]?[0-9]+\z)");
    bool fits = false;
    const int code = text.toInt(&fits);
    return fits && decimal.match(text).hasMatch() ? std::optional(code) : std::nullopt;
}

void forceSignOut(const Exchange& exchange, const QString& reason)
{
    // A late refusal of an earlier session's token says nothing about the session that has followed it.
    const QString& token = UserModel::shareManager().token;
    if (exchange.token.isEmpty() || token.isEmpty() || exchange.token == token)
        SessionDelegate::shared().loginOutUnexpected(reason);
}

void handleRefusal(const Exchange& exchange, const QJsonObject& reply)
{
    if (!reply["code"].isString()) {
        printLog("返回数据无code");
        exchange.fail(TopModel::BadEnvelope);
        return;
    }
    const auto code = decimalCode(reply["code"].toString());
    const auto text = textOfRefusal(reply);
    if (code && TopModel::isSpecailCode(*code)) {
        forceSignOut(exchange, text.value_or(""));
        return;
    }
    if (code == verifyCodeRequiredCode)
        StatusOverlay::showInfo(text.value_or(""));
    else if (code ? code != silentCode : text.has_value())
        StatusOverlay::showError(text.value_or(""));
    exchange.fail(code.value_or(TopModel::BadCode));
}

void handleEnvelope(const Exchange& exchange, const QJsonObject& reply)
{
    const QJsonValue success = reply["success"];
    if (!success.isBool() && !success.isDouble()) {
        printLog("返回数据无success");
        exchange.fail(TopModel::BadEnvelope);
    } else if (success.toBool() || success.toDouble() != 0) {
        exchange.success(reply);
    } else {
        handleRefusal(exchange, reply);
    }
}

/// Whether the body is JSON that no document holds: a bare number, text, Boolean or null.
bool isBareJsonValue(const QByteArray& body)
{
    return QJsonDocument::fromJson('[' + body + ']').array().size() == 1;
}

void handleBody(const Exchange& exchange, const QByteArray& body)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(body, &error);
    if (document.isObject()) {
        handleEnvelope(exchange, document.object());
    } else if (document.isNull() && isBareJsonValue(body)) {
        exchange.fail(TopModel::BadJson);
        printLog(error.errorString());
    } else if (document.isNull()) {
        // Not the server's answer: a network's own login page, or a reply that broke off.
        exchange.showTransportFailure("网络异常");
        printLog(error.errorString());
        exchange.fail(TopModel::NoResponse);
    }
}

void handleResponse(const Exchange& exchange, const HttpReply& reply)
{
    if (exchange.isShown())
        Clock::post({qApp, stopActivityIndicator});
    if (reply.status != 200) {
        exchange.showTransportFailure("网络异常");
        printLog(reply.status == 0 ? "nil" : QString("HTTP %1").arg(reply.status));
        printLog(reply.error.isEmpty() ? "nil" : reply.error);
        exchange.fail(TopModel::NoResponse);
    } else if (!reply.body) {
        printLog("无数据返回");
        if (!reply.error.isEmpty())
            exchange.showTransportFailure("请求错误");
        exchange.fail(TopModel::NoBody);
    } else {
        handleBody(exchange, *reply.body);
    }
}

} // namespace

ApiParameters TopModel::unverisalProcess(ApiParameters parameters)
{
    return signParams(addSessionParams(std::move(parameters)));
}

ApiParameters TopModel::specialProcess(const QVariantMap& parameters)
{
    return signParams(stringifyParams(parameters));
}

HttpTask* TopModel::request(Method method, const ApiParameters& parameters, const QString& path,
                            const ApiSuccess& success, const ApiFailure& failure, Asker asker)
{
    printLog(path);
    const Exchange exchange{parameters.value("token"), success, failure, asker};
    if (exchange.isShown())
        Clock::post({qApp, showActivityIndicator});
    const QUrl url(ZQConfig::baseURL()
                   + (path == apiPathCardCreateCharge ? cardChargeVersionPath : apiVersionPath) + path);
    return Http::send(Http::formRequest(method == Method::Get ? "GET" : "POST", url, parameters),
                      {qApp, std::bind_front(handleResponse, exchange)});
}

HttpTask* TopModel::post(const QString& path, const ApiParameters& parameters, const ApiSuccess& success,
                         const ApiFailure& failure)
{
    return request(Method::Post, unverisalProcess(parameters), path, success, failure);
}

bool TopModel::isSpecailCode(int code)
{
    return std::ranges::count(SpecailCodes, code) > 0;
}

ActivityIndicator* TopModel::activityIndicator()
{
    return indicator;
}

QString lastSignToken()
{
    return UserDefaults::text(DefaultsKey::signToken);
}
