#pragma once

#include "platform/core/Callback.h"

#include <QImage>
#include <QStringList>

/// The photos of one folder, as paths, newest first. Never empty.
struct PhotoGroup {
    QString name;
    QStringList assets;
};

/// The member's pictures folder and the folders inside it.
namespace PhotoLibrary {

/// False when the machine names no pictures folder; one that does not exist is an empty library.
bool isAvailable();

/// First the group of all photos, then one for each inner folder that holds any.
void loadGroups(const Callback<const QList<PhotoGroup>&>& done);

/// The assets in their order, upright and of screen size at most. One that does not decode is left out.
void loadFullScreenImages(const QStringList& assets, const Callback<const QList<QImage>&>& done);

} // namespace PhotoLibrary
