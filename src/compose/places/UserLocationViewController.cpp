#include "compose/places/UserLocationViewController.h"

#include "compose/places/AddressTableViewCell.h"
#include "compose/places/FrequentAddressList.h"
#include "compose/places/PlaceTabStrip.h"
#include "compose/places/SearchAddressViewController.h"
#include "compose/places/StreetMap.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/widgets/UIColorZQ.h"
#include "foundation/widgets/UIViewControllerZQ.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace {

constexpr QSize titleSize(100, 30);
constexpr int titleFontSize = 20;
constexpr QColor pageColor(248, 248, 248);

constexpr QMargins searchBarMargins(8, 7, 8, 7);
constexpr int searchBarFontSize = 12;
constexpr int searchBarCornerRadius = 4;
constexpr QColor searchBarColor(0xD4, 0xD4, 0xD4);

constexpr int mapTop = 44;
constexpr int mapExtraHeight = 20;
constexpr int listOverlap = 29;
constexpr int listBottomMargin = 20;

// The offsets of the list beyond which the map changes its size.
constexpr int enlargingOffset = -50;
constexpr int shrinkingOffset = 10;
constexpr auto resizeDuration = 200ms;

/// The first row stands for "here": the nearest place without its name, or else the point itself.
QList<MapPlace> rowsOf(const ReverseGeocodeResult& result)
{
    // A row's address goes without the city, which the send puts in front of it.
    const QString address =
        result.address.startsWith(result.city) ? result.address.sliced(result.city.size()) : result.address;
    MapPlace here =
        result.places.value(0, {.address = address, .city = result.city, .coordinate = result.location});
    here.name.clear();
    return QList{here} + result.places;
}

} // namespace

void UserLocationViewController::viewDidLoad()
{
    buildNavigationItems();
    m_scrollV = new Panel(pageColor, this);
    m_scrollV->setGeometry(rect());
    buildSearchBar();
    m_mapView = makeStreetMap(m_scrollV);
    m_mapView->setGeometry(mapFrame());
    m_locService.start();
    buildNearbyList();
    buildFrequentList();
}

void UserLocationViewController::viewWillAppear()
{
    m_locService.setDelegate({.didUpdateLocation = {this, &UserLocationViewController::didUpdateLocation},
                              .didUpdateHeading = {m_mapView, &MapView::updateLocationData}});
    m_geocodesearch.setDelegate({this, &UserLocationViewController::didReceive});
}

void UserLocationViewController::viewWillDisappear()
{
    m_locService.setDelegate({});
    m_geocodesearch.setDelegate({});
}

void UserLocationViewController::buildNavigationItems()
{
    navigationController()->setBarTintColor(UIColorZQ::ColorNav());
    auto* title = new Label("位置", titleFontSize, Qt::white, nullptr);
    title->resize(titleSize);
    title->setAlignment(Qt::AlignCenter);
    setTitleView(title);

    using UIViewControllerZQ::navBarItem;
    setBackItem(
        navBarItem("取消", NavBarItemType::Left, {this, &UserLocationViewController::leftNavBarItemAction}));
    setRightBarItem(navBarItem("发送", NavBarItemType::Right,
                               {this, &UserLocationViewController::rightNavBarItemAction}));
}

void UserLocationViewController::buildSearchBar()
{
    auto* bar = new Button("搜索位置", m_scrollV);
    bar->setObjectName("btnLocation");
    bar->setGeometry(QRect(0, 0, width(), mapTop) - searchBarMargins);
    bar->setFontSize(searchBarFontSize);
    bar->setTitleColor(searchBarColor);
    bar->setImageName("search");
    bar->setBackgroundColor(Theme::surface);
    bar->setBorder(0.5, searchBarColor);
    bar->setCornerRadius(searchBarCornerRadius);
    connect(bar, &Button::clicked, this, &UserLocationViewController::presentSearchVC);
}

void UserLocationViewController::buildNearbyList()
{
    m_nowTableView = new TableView(m_scrollV);
    m_nowTableView->setObjectName("nowTableView");
    m_nowTableView->setGeometry(listFrame());
    m_nowTableView->setBackgroundColor(Theme::surface);
    m_nowTableView->setSeparator(Theme::hairline, AddressTableViewCell::textInset);
    m_nowTableView->setDelegate(this);
    connect(m_nowTableView, &TableView::scrolled, this,
            [this] { scrollViewDidScroll(m_nowTableView->contentOffset()); });
}

/// Nothing supplies frequent addresses yet, so the list and its tabs stay hidden.
void UserLocationViewController::buildFrequentList()
{
    (new PlaceTabStrip(m_scrollV, {this, &UserLocationViewController::alertView}, this))->hide();
    auto* list = new FrequentAddressList(this);
    list->setGeometry(rect());
    list->hide();
    connect(list, &FrequentAddressList::rowTapped, this, &UserLocationViewController::markChosenPlace);
    connect(list, &TableView::scrolled, this, [this, list] { scrollViewDidScroll(list->contentOffset()); });
}

QRect UserLocationViewController::mapFrame() const
{
    return {0, mapTop, width(), qRound(width() * (m_isShowMap ? 2 : 1) / 3.0) + mapExtraHeight};
}

QRect UserLocationViewController::listFrame() const
{
    const int top = mapTop + mapFrame().height() - listOverlap;
    return {0, top, width(), height() - top - listBottomMargin};
}

void UserLocationViewController::scrollViewDidScroll(int offset)
{
    if (offset < enlargingOffset && !m_isShowMap)
        isShowBigMap(true);
    else if (offset > shrinkingOffset && m_isShowMap)
        isShowBigMap(false);
}

void UserLocationViewController::isShowBigMap(bool big)
{
    // Set at once: were it left to the end, every step of the scroll would begin the movement anew.
    m_isShowMap = big;
    animateFrame(m_mapView, mapFrame(), resizeDuration);
    animateFrame(m_nowTableView, listFrame(), resizeDuration);
}

void UserLocationViewController::didUpdateLocation(const UserLocation& location)
{
    m_locService.stop();
    lookAround(location.coordinate);
}

void UserLocationViewController::finishSearch(const QString&, const QGeoCoordinate& pt)
{
    // Neither a late position nor a row of the old list may take the place of what was searched for.
    m_locService.stop();
    m_selectedNowRow = -1;
    m_nowTableView->reloadData();
    lookAround(pt);
}

void UserLocationViewController::lookAround(const QGeoCoordinate& point)
{
    if (m_geocodesearch.reverseGeoCode(point))
        printLog("成功");
    m_mapView->setCenterCoordinate(point);
}

void UserLocationViewController::didReceive(const ReverseGeocoder::Reply& reply)
{
    if (!reply)
        return;
    mark(reply->location, reply->address);
    m_poiListArray = rowsOf(*reply);
    m_selectedNowRow = 0; // A choice in the list before says nothing about this one.
    m_nowTableView->reloadData();
    m_nowTableView->setContentOffset(0);
}

void UserLocationViewController::mark(const QGeoCoordinate& point, const QString& title)
{
    m_mapView->removeAnnotations();
    m_mapView->addAnnotation({point, title});
    m_mapView->setCenterCoordinate(point);
}

void UserLocationViewController::markChosenPlace()
{
    if (m_selectedNowRow >= 0)
        mark(m_poiListArray[m_selectedNowRow].coordinate, m_poiListArray[m_selectedNowRow].address);
}

void UserLocationViewController::presentSearchVC()
{
    auto* search = new SearchAddressViewController;
    search->aSearchAddressViewControllerDelegate = this;
    push(search);
}

void UserLocationViewController::leftNavBarItemAction()
{
    dismiss();
}

void UserLocationViewController::rightNavBarItemAction()
{
    if (m_selectedNowRow < 0) {
        Alert::show("提示", "没有选择地址,确定取消发送吗", {"取消发送", "继续选择"},
                    {this, &UserLocationViewController::alertView});
        return;
    }
    const MapPlace& place = m_poiListArray[m_selectedNowRow];
    const QString sendNowAddress = place.city + place.address + place.name;
    markChosenPlace(); // The snapshot shows what is sent, wherever the map has been moved.
    if (vcChat)
        vcChat->sendLocation(snapshot(), sendNowAddress, place.coordinate);
    dismiss();
}

void UserLocationViewController::alertView(int clickedButton)
{
    if (clickedButton == 0)
        dismiss();
}

QImage UserLocationViewController::snapshot() const
{
    QRectF area(QPointF(), imageBubbleMaxSize());
    area.moveCenter(QRectF(m_mapView->rect()).center());
    const QImage picture = m_mapView->takeSnapshot(area);
    return picture.isNull() ? Images::named("broken") : picture;
}

int UserLocationViewController::heightForRow(IndexPath) const
{
    return AddressTableViewCell::rowHeight;
}

TableViewCell* UserLocationViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<AddressTableViewCell>();
    cell->setTexts(m_poiListArray[indexPath.row].name, m_poiListArray[indexPath.row].address);
    cell->setChosen(indexPath.row == m_selectedNowRow);
    return cell;
}

void UserLocationViewController::didSelectRow(IndexPath indexPath)
{
    m_selectedNowRow = indexPath.row;
    m_nowTableView->reloadData();
    markChosenPlace();
}
