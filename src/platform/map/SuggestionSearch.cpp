#include "platform/map/SuggestionSearch.h"

namespace {

constexpr int suggestionLimit = 15;

} // namespace

bool SuggestionSearch::suggest(const QString& keyword)
{
    return m_client.ask("api", {{"q", keyword}, {"limit", QString::number(suggestionLimit)}},
                        {this, &SuggestionSearch::deliver});
}

void SuggestionSearch::deliver(Reply places)
{
    if (places) {
        for (MapPlace& place : *places) {
            if (place.name.isEmpty()) // A house is known by its street and number.
                place.name = place.address.sliced(place.district.size());
        }
        places->removeIf([](const MapPlace& place) { return place.name.isEmpty(); });
    }
    m_delegate(places);
}
