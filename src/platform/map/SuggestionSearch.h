#pragma once

#include "platform/map/GeocoderClient.h"

/// Suggests places for a text that is being typed.
class SuggestionSearch : public QObject {
public:
    /// None when the geocoder failed. Every suggestion has a name.
    using Reply = GeocoderClient::Places;

    /// Whoever is the delegate when a reply arrives gets it; without one it is lost.
    void setDelegate(const Callback<const Reply&>& delegate) { m_delegate = delegate; }

    /// Whether the request was accepted. It drops the reply to any earlier one.
    bool suggest(const QString& keyword);
    /// Drops the reply to the request on its way.
    void cancel() { m_client.cancel(); }

private:
    void deliver(Reply places);

    GeocoderClient m_client;
    Callback<const Reply&> m_delegate;
};
