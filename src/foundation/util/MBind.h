#pragma once

#include <QObject>

/// A reply whose payload is one text.
struct MBind {
    Q_GADGET
    Q_PROPERTY(QString data MEMBER data)

public:
    QString data;
};
