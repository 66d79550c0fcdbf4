#pragma once

#include <QString>

/// What the application knows of itself and of the machine that it runs on.
namespace Device {

QString bundleIdentifier();
QString applicationVersion();

/// This installation's UUID in upper case, made on first use and kept in the data folder.
QString identifierForVendor();
QString model();
QString hardwareModel();
QString systemVersion();

/// False when there are cameras and the user may open none of them.
bool mayUseCamera();
/// False when the pictures folder is there and the user may not read it.
bool mayReadPictures();

/// Whether a desktop session with its services (keychain, notifications) is there.
bool hasSessionBus();

} // namespace Device
