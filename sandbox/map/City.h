#pragma once

#include <QColor>
#include <QPointF>
#include <QStringList>

/// The names and the places of the invented city, from data/city.json.
class City {
public:
    struct Place {
        QString name; ///< Empty for a mere house.
        QString sign; ///< The character on its badge.
        QColor colour;
        bool isPark = false;
        QPointF grid;
    };

    static const City& shared();

    QString name() const { return m_name; }
    QString riverName() const { return m_river; }
    /// The name of the street that runs north to south along a column, or west to east along a row.
    QString columnName(int column) const;
    QString rowName(int row) const;

    QString districtAt(QPointF grid) const;
    QString streetAt(QPointF grid) const;
    QString houseNumberAt(QPointF grid) const;

    const QList<Place>& places() const { return m_places; }
    /// The place that takes up the block, if any.
    const Place* placeIn(QPoint block) const;
    /// Where the member stands, in grid units.
    QPointF memberPosition() const { return m_memberPosition; }

private:
    City();

    QString m_name;
    QString m_river;
    QStringList m_districts;
    QStringList m_columns;
    QStringList m_rows;
    QList<Place> m_places;
    QPointF m_memberPosition;
};
