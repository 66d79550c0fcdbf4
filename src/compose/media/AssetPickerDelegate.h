#pragma once

#include <QImage>
#include <QList>

class AssetPickerDelegate {
public:
    virtual ~AssetPickerDelegate() = default;

    virtual void finishPick(const QList<QImage>& pictures) = 0;
};
