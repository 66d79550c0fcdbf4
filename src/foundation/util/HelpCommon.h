#pragma once

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

class ViewController;

/// Writes one line to the console. No token, password, code or identity number belongs there.
void printLog(const QString& text);

/// Routines that every layer shares.
namespace HelpCommon {

/// The device id: 32 upper-case hexadecimal digits, stable for this installation.
QString getUUID();
/// In upper-case hexadecimal.
QString md5(const QString& text);
/// In lower-case hexadecimal.
QString stringFromData(const QByteArray& data);

QString getDeveicePlatform();
/// False only when the system denies access.
bool isCameraAvalible();
bool isPhotoLibraryAvailble();

/// The path of a file in the voice or the picture folder, which is made if need be.
/// Whatever the name holds, the path stays in that folder.
QString getMsgPath(const QString& fileName, bool voice);
/// Fetches a picture by POST. The file appears only when it is complete, and nobody is told.
void downloadFileWithInferface(const QString& url, const QString& savedPath);

/// Seconds from one "yyyy-MM-dd HH:mm:ss" to another; a text that does not parse counts as the epoch.
double intervalFromLastDate(const QString& earlier, const QString& later);

/// The screen on top: of the last presentation, the top of its stack, and of a tab bar the selected tab's.
ViewController* getPresentedViewController();
/// The screen that fills the window: the last presentation, or else the root.
ViewController* getCurrentVC();

QImage buttonImageFromColor(const QColor& color, const QSize& size);

/// A hook for a style sheet; the screens style themselves.
inline void initCassyler() {}
/// Sends standard output and standard error to a dated file in the documents folder.
void redirectNSlogToDocumentFolder();

// JSON (HelpCommonJson.cpp).

/// The object or array that the text holds; else undefined, with a console line unless the text is null.
QJsonValue dictionaryWithJsonString(const QString& text);
/// Undefined when there is no such key or no object.
QJsonValue getValueFromObject(const QJsonValue& object, const QString& key);
/// Compact; empty unless the value is an object or an array.
QString dictionaryToJson(const QJsonValue& object);
/// Indented; empty unless the value is an object or an array.
QString objectToJsonString(const QJsonValue& object);

/// The properties that a `Q_GADGET` declares itself.
QJsonObject getObjectData(const QVariant& record);
/// Any value as JSON, down through its lists, maps and records.
QJsonValue getObjectInternal(const QVariant& value);
QByteArray getJSON(const QVariant& record, QJsonDocument::JsonFormat options);
void print(const QVariant& record);

} // namespace HelpCommon
