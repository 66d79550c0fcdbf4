#include "orders/order/ServiceIcon.h"

#include <QHash>

QString ServiceIcon::named(const QString& typeName)
{
    constexpr auto generalIcon = "icon_通用订单";
    static const QHash<QString, QString> icons{
        {"酒店", "icon_酒店"},
        {"机票", "icon_机票"},
        {"火车票", "icon_火车票"},
        {"景区门票", "icon_景区门票"},
        {"专车", "icon_专车"},
        {"海外向导", "icon_海外华人向导"},
        {"电影票", "icon_电影票"},
        {"短柄伞", "icon_伞"},
        {"一键签证", "icon_签证"},
        {"机场要客通道", "icon_机场要客专用通道"},
        {"机场CIP贵宾通道", "icon_CIP贵宾通道"},
        {"贵宾厅", "icon_贵宾厅服务"},
        {"米其林餐厅预订", "icon_restaurant"},
        {"餐厅预订", "icon_餐厅预订"},
        {"订鲜花", "icon_订鲜花"},
        {"私人包机", "icon_私人包机"},
        {"Wi-Fi", "icon_Wi-Fi"},
        {"副卡", generalIcon},
    };
    return icons.value(typeName, generalIcon);
}
