#include "compose/places/PlaceTabStrip.h"

#include "platform/map/LocationService.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

namespace {

constexpr int tabHeight = 44;
constexpr int underlineHeight = 2;
constexpr QColor selectedColor(255, 168, 0);
constexpr QColor unSelectedColor = Theme::secondaryText;
constexpr auto slideDuration = 300ms;

} // namespace

PlaceTabStrip::PlaceTabStrip(QWidget* page, const Callback<int>& alertDelegate, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_alertDelegate(alertDelegate)
    , m_aftenBtn(addTab("aftenBtn", "常用位置", 0))
    , m_nowBtn(addTab("nowBtn", "当前位置", 1))
    , m_myView(new Panel(selectedColor, this))
{
    resize(page->width(), tabHeight + underlineHeight);
    m_myView->setGeometry(0, tabHeight, width() / 2, underlineHeight);
    connect(m_aftenBtn, &Button::clicked, this, &PlaceTabStrip::buttonClick);
    connect(m_nowBtn, &Button::clicked, this, &PlaceTabStrip::buttonClick1);
}

Button* PlaceTabStrip::addTab(const QString& name, const QString& title, int index)
{
    auto* tab = new Button(title, this);
    tab->setObjectName(name);
    tab->setGeometry(index * m_page->width() / 2, 0, m_page->width() / 2, tabHeight);
    tab->setBackgroundColor(Theme::surface);
    tab->setTitleColor(index == 0 ? selectedColor : unSelectedColor);
    return tab;
}

void PlaceTabStrip::buttonClick()
{
    select(0);
}

void PlaceTabStrip::buttonClick1()
{
    select(1, {this, &PlaceTabStrip::checkAuthorization});
}

void PlaceTabStrip::select(int index, const Callback<>& done)
{
    m_aftenBtn->setTitleColor(index == 0 ? selectedColor : unSelectedColor);
    m_nowBtn->setTitleColor(index == 1 ? selectedColor : unSelectedColor);
    animateFrame(m_myView, {QPoint(index * width() / 2, tabHeight), m_myView->size()}, slideDuration);
    animateFrame(m_page, {QPoint(-index * width(), m_page->y()), m_page->size()}, slideDuration, done);
}

void PlaceTabStrip::checkAuthorization()
{
    using enum LocationService::Authorization;
    const auto status = LocationService::authorizationStatus();
    if (status != Restricted && status != Denied)
        return;
    Alert::show("无法获取你的位置信息。请到手机系统的[设置]->[隐私]->[定位服务]"
                "中打开定位服务，并允许澜星锦册使用定位服务",
                {}, {"知道了"}, m_alertDelegate);
}
