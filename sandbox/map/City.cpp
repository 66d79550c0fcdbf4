#include "map/City.h"

#include "map/StreetGrid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int rowsInDistrict = 8;
constexpr int housesInBlock = 12;

/// The streets never end, so their names come round again.
QString cyclic(const QStringList& names, int index)
{
    const qsizetype count = names.size();
    return names[(index % count + count) % count];
}

QPointF pointOf(const QJsonValue& pair)
{
    return {pair[0].toDouble(), pair[1].toDouble()};
}

} // namespace

const City& City::shared()
{
    static const City city;
    return city;
}

City::City()
{
    QFile file(":/data/city.json");
    file.open(QFile::ReadOnly);
    const QJsonDocument data = QJsonDocument::fromJson(file.readAll());
    m_name = data["name"].toString();
    m_river = data["river"].toString();
    m_districts = data["districts"].toVariant().toStringList();
    m_columns = data["columns"].toVariant().toStringList();
    m_rows = data["rows"].toVariant().toStringList();
    m_memberPosition = pointOf(data["memberPosition"]);
    for (const QJsonValue place : data["places"].toArray()) {
        const QJsonValue kind = data["kinds"][place["kind"].toString()];
        m_places.append({.name = place["name"].toString(),
                         .sign = kind["sign"].toString(),
                         .colour = QColor(kind["colour"].toString()),
                         .isPark = place["kind"] == "park",
                         .grid = pointOf(place["block"]) + QPointF(0.5, 0.42)});
    }
}

QString City::columnName(int column) const
{
    return cyclic(m_columns, column) + (StreetGrid::isAvenue(column) ? "大街" : "巷");
}

QString City::rowName(int row) const
{
    return cyclic(m_rows, row) + (StreetGrid::isAvenue(row) ? "大道" : "路");
}

QString City::districtAt(QPointF grid) const
{
    return cyclic(m_districts, qFloor((grid.y() + 1.5) / rowsInDistrict));
}

QString City::streetAt(QPointF grid) const
{
    return rowName(qRound(grid.y() + 0.2)); // Most doors face south.
}

QString City::houseNumberAt(QPointF grid) const
{
    return QString::number(1 + qAbs(qFloor(grid.x() * housesInBlock) + 160) % 999) + "号";
}

const City::Place* City::placeIn(QPoint block) const
{
    const auto place = std::ranges::find(m_places, block, [](const Place& each) {
        return QPoint(qFloor(each.grid.x()), qFloor(each.grid.y()));
    });
    return place == m_places.end() ? nullptr : &*place;
}
