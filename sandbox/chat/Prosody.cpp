#include "chat/Prosody.h"

#include "core/Disk.h"
#include "core/Random.h"
#include "core/Sandbox.h"
#include "core/Terminal.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace {

/// The text as a Lua string.
QByteArray quoted(const QString& text)
{
    QByteArray escaped = text.toUtf8();
    return '"' + escaped.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n") + '"';
}

void reservePort(QTcpSocket& socket)
{
    if (!socket.bind(QHostAddress::LocalHost, 0, QTcpSocket::ShareAddress))
        Terminal::fail("no free port: " + socket.errorString());
}

} // namespace

Prosody::Prosody(Sandbox& sandbox)
    : QObject(&sandbox)
    , m_folder(sandbox.path("prosody"))
    , m_componentSecret(Random::token())
{
    reservePort(m_clientPort);
    reservePort(m_componentPort);
    writeConfiguration(sandbox);
    for (const QJsonObject& member : sandbox.table("members").all())
        setAccount(member["id"].toString(), member["token"].toString());
    start();
}

Prosody::~Prosody()
{
    m_process.disconnect(this);
    // It writes each message through at once, so it has nothing to save.
    m_process.kill();
    m_process.waitForFinished();
}

void Prosody::setAccount(const QString& memberId, const QString& token) const
{
    const QString host = QString(Domain::members).replace('.', "%2e");
    Disk::write(m_folder + '/' + host + "/accounts/" + memberId + ".dat",
                "return { password = " + quoted(token.isEmpty() ? Random::token() : token) + " };\n");
}

void Prosody::writeConfiguration(const Sandbox& sandbox) const
{
    const QMap<QByteArray, QByteArray> values{
        {"folder", quoted(m_folder)},
        {"certificate", quoted(sandbox.authority().certificateFile())},
        {"key", quoted(sandbox.authority().keyFile())},
        {"clientPort", QByteArray::number(clientPort())},
        {"componentPort", QByteArray::number(componentPort())},
        {"componentSecret", quoted(m_componentSecret)},
        {"members", quoted(Domain::members)},
        {"staff", quoted(Domain::staff)},
        {"strangers", quoted(Domain::strangers)},
    };
    QByteArray configuration = Disk::read(":/data/prosody.cfg.lua").value_or("");
    for (const auto& [name, value] : values.asKeyValueRange())
        configuration.replace("{{" + name + "}}", value);
    Disk::write(m_folder + "/prosody.cfg.lua", configuration);
}

void Prosody::start()
{
    const QString log = m_folder + "/prosody.log";
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(log);
    m_process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        setsid(); // A Ctrl-C in the terminal is the sandbox's to handle.
    });
    connect(&m_process, &QProcess::finished, this,
            [log] { Terminal::fail("prosody has stopped; see " + log); });
    m_process.start("prosody", {"--foreground", "--config", m_folder + "/prosody.cfg.lua"});
    if (!m_process.waitForStarted(-1))
        Terminal::fail("prosody: " + m_process.errorString());
}
