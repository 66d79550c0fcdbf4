#pragma once

#include "platform/core/Timer.h"

#include <QPointer>

class Alert;

/// Tells the member when the application cannot write its files, as on a full disk.
class StorageWarning : public QObject {
public:
    StorageWarning();

private:
    void warn();

    QPointer<Alert> m_alert;
    Timer m_silence;
};
