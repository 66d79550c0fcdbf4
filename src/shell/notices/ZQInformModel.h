#pragma once

#include <QObject>

/// One official notice.
struct ZQInformModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString created MEMBER created)
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString brief MEMBER brief)
    Q_PROPERTY(QString params MEMBER params)

public:
    QString title;
    QString created; ///< Shown as the server wrote it.
    QString img;     ///< The picture's key on the image host.
    QString brief;
    QString params; ///< The JSON text of a push payload.

    bool operator==(const ZQInformModel&) const = default;
};
