#include "support/SandboxProcess.h"

#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "platform/net/Tls.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

namespace {

constexpr int patienceMs = 60'000;

QString signatureOf(const SandboxProcess::Fields& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields.asKeyValueRange())
        pairs += name + '=' + value;
    return QCryptographicHash::hash(pairs.join('&').toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace

SandboxProcess::SandboxProcess()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    start();
}

SandboxProcess::~SandboxProcess()
{
    stop();
}

void SandboxProcess::start()
{
    stop();
    m_process.start(QCoreApplication::applicationDirPath() + "/silkorbit-sandbox",
                    {"--dir", m_folder.path()});
    std::ignore = QTest::qWaitFor(
        [this] { return QFile::exists(configFile()) || m_process.state() == QProcess::NotRunning; },
        patienceMs);
    QString error;
    const auto settings = Settings::read(configFile(), error);
    if (!settings)
        throw std::runtime_error(("The sandbox did not start: " + error + '\n' + output()).toStdString());
    m_settings = *settings;
}

int SandboxProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished(patienceMs);
    }
    const bool exited =
        m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return exited ? m_process.exitCode() : -1;
}

QString SandboxProcess::output()
{
    m_process.waitForReadyRead(0);
    m_output += m_process.readAll();
    return m_output;
}

QString SandboxProcess::lastCode()
{
    static const QRegularExpression last(R"((?s).*Text-message code for card \w+: (\d+))");
    return last.match(output()).captured(1);
}

QList<QJsonObject> SandboxProcess::table(const QString& name) const
{
    const QByteArray stored = Files::read(path("state/" + name + ".json")).value_or(QByteArray());
    QList<QJsonObject> records;
    for (const QJsonValue record : QJsonDocument::fromJson(stored).array())
        records += record.toObject();
    return records;
}

QJsonObject SandboxProcess::record(const QString& tableName, const QString& id) const
{
    for (const QJsonObject& record : table(tableName)) {
        if (record["id"].toVariant().toString() == id)
            return record;
    }
    return {};
}

QByteArray SandboxProcess::uploaded(const QJsonValue& key) const
{
    return Files::read(path("objects/" + Files::safeName(key.toString()))).value_or(QByteArray());
}

QJsonObject SandboxProcess::post(const QString& path, Fields fields) const
{
    fields["nonce"] = "42";
    if (!fields.contains("sign"))
        fields.insert("sign", signatureOf(fields));

    QSslConfiguration tls;
    tls.setCaCertificates(Tls::extraAuthorities(m_settings.caFile));
    QNetworkRequest request(m_settings.baseURL + path);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");

    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(request, Http::encodeForm(fields));
    std::ignore = QTest::qWaitFor([reply] { return reply->isFinished(); }, patienceMs);
    return QJsonDocument::fromJson(reply->readAll()).object();
}

SandboxProcess::Fields SandboxProcess::signIn(const DemoCard& card) const
{
    const QJsonObject reply =
        post("/1.0/user/login", {{"cardNum", card.number}, {"password", card.password}});
    return {{"userId", card.id}, {"token", reply["data"]["token"].toString()}};
}
