#include "foundation/util/HelpCommon.h"

#include "foundation/util/QMRListenerOfNetwork.h"
#include "foundation/widgets/UIImageZQ.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewController.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace {

qint64 secondsSinceEpoch(const QString& time)
{
    const QDateTime moment = QDateTime::fromString(time, "yyyy-MM-dd HH:mm:ss");
    return moment.isValid() ? moment.toSecsSinceEpoch() : 0;
}

} // namespace

void printLog(const QString& text)
{
    Console::line(text);
}

QString HelpCommon::getUUID()
{
    return md5(Device::bundleIdentifier() + Device::identifierForVendor());
}

QString HelpCommon::md5(const QString& text)
{
    return stringFromData(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5)).toUpper();
}

QString HelpCommon::stringFromData(const QByteArray& data)
{
    return data.toHex();
}

QString HelpCommon::getDeveicePlatform()
{
    return Device::hardwareModel();
}

bool HelpCommon::isCameraAvalible()
{
    return Device::mayUseCamera();
}

bool HelpCommon::isPhotoLibraryAvailble()
{
    return Device::mayReadPictures();
}

QString HelpCommon::getMsgPath(const QString& fileName, bool voice)
{
    const QString folder = Files::documents() + (voice ? "/msg/voice/" : "/msg/image/");
    QDir().mkpath(folder);
    const bool leavesFolder =
        fileName.contains('/') || fileName.contains(QChar::Null) || fileName == "." || fileName == "..";
    return folder + (leavesFolder ? Files::safeName(fileName) : fileName);
}

void HelpCommon::downloadFileWithInferface(const QString& url, const QString& savedPath)
{
    printLog(QString("原图%1开始下载").arg(url));
    const auto save = [url, savedPath](const HttpReply& reply) {
        if (reply.ok() && Files::write(savedPath, *reply.body))
            printLog(QString("%1图片放在%2").arg(url, savedPath));
    };
    auto* task = Http::send(Http::formRequest("POST", url, {}), {qApp, save});
    QObject::connect(task, &HttpTask::downloadProgress, [](qint64 received, qint64 total) {
        if (total > 0)
            printLog("原图下载"
                     + QString::number(static_cast<double>(received) / static_cast<double>(total), 'f'));
    });
}

double HelpCommon::intervalFromLastDate(const QString& earlier, const QString& later)
{
    const QString from = earlier.section('.', 0, 0);
    const QString to = later.section('.', 0, 0);
    printLog(from + "....." + to);
    return static_cast<double>(secondsSinceEpoch(to) - secondsSinceEpoch(from));
}

ViewController* HelpCommon::getPresentedViewController()
{
    return PhoneWindow::shared().visibleViewController();
}

ViewController* HelpCommon::getCurrentVC()
{
    ViewController* front = QMRListenerOfNetwork::getCurrentRootViewController();
    printLog(QString("%1  %2")
                 .arg(PhoneWindow::shared().screens().size())
                 .arg(front ? front->metaObject()->className() : "nil"));
    return front;
}

QImage HelpCommon::buttonImageFromColor(const QColor& color, const QSize& size)
{
    return UIImageZQ::pngImageWithColor(color, size);
}

void HelpCommon::redirectNSlogToDocumentFolder()
{
    const QString path = Files::documents() + "/log/" + Clock::now().toString("yyyy-MM-ddHH:mm:ss") + ".log";
    if (!Files::write(path, {}))
        return;
    for (FILE* stream : {stdout, stderr})
        std::ignore = std::freopen(QFile::encodeName(path), "a+", stream);
}
