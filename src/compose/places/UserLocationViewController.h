#pragma once

#include "compose/places/LocationReceiver.h"
#include "compose/places/SearchAddressViewControllerDelegate.h"
#include "platform/core/WeakDelegate.h"
#include "platform/list/TableViewDelegate.h"
#include "platform/map/LocationService.h"
#include "platform/map/ReverseGeocoder.h"
#include "platform/ui/ViewController.h"

class MapView;

/// The location picker: a map, the places around its point and a search, to choose a place and send it.
/// It is the root of a presented navigation stack.
class UserLocationViewController : public ViewController,
                                   public SearchAddressViewControllerDelegate,
                                   private TableViewDelegate {
    Q_OBJECT

public:
    WeakDelegate<LocationReceiver> vcChat;

    void finishSearch(const QString& fullName, const QGeoCoordinate& pt) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void buildNavigationItems();
    void buildSearchBar();
    void buildNearbyList();
    void buildFrequentList();
    QRect mapFrame() const;
    QRect listFrame() const;
    void scrollViewDidScroll(int offset);
    void isShowBigMap(bool big);

    void didUpdateLocation(const UserLocation& location);
    void lookAround(const QGeoCoordinate& point);
    void didReceive(const ReverseGeocoder::Reply& reply);
    void mark(const QGeoCoordinate& point, const QString& title);
    void markChosenPlace();

    void presentSearchVC();
    void leftNavBarItemAction();
    void rightNavBarItemAction();
    void alertView(int clickedButton);
    QImage snapshot() const;

    int numberOfRows(int) const override { return int(m_poiListArray.size()); }
    int heightForRow(IndexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    QWidget* m_scrollV = nullptr;
    MapView* m_mapView = nullptr;
    TableView* m_nowTableView = nullptr;
    LocationService m_locService;
    ReverseGeocoder m_geocodesearch;
    QList<MapPlace> m_poiListArray;
    int m_selectedNowRow = -1; ///< An index of `m_poiListArray`, or -1 while no place is chosen.
    bool m_isShowMap = true;
};
