#pragma once

#include <QGeoCoordinate>
#include <QString>

/// Whom the address search tells of the suggestion that the member picked.
class SearchAddressViewControllerDelegate {
public:
    virtual ~SearchAddressViewControllerDelegate() = default;

    /// Called just before the search closes.
    virtual void finishSearch(const QString& fullName, const QGeoCoordinate& pt) = 0;
};
