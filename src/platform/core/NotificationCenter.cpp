#include "platform/core/NotificationCenter.h"

#include <vector>

namespace {

struct Observation {
    QPointer<QObject> observer;
    QString name;
    Callback<const QVariant&> callback;
};

std::vector<std::shared_ptr<Observation>> observations;

} // namespace

void NotificationCenter::addObserver(QObject* observer, const QString& name,
                                     const Callback<const QVariant&>& callback)
{
    removeObserver(nullptr); // Forgets the observers that have been destroyed.
    observations.push_back(std::make_shared<Observation>(Observation{observer, name, callback}));
}

void NotificationCenter::removeObserver(QObject* observer)
{
    std::erase_if(observations, [observer](const auto& entry) { return entry->observer == observer; });
}

void NotificationCenter::post(const QString& name, const QVariant& object)
{
    // An observer may add or remove observations; a removed one is not called any more.
    const std::vector<std::weak_ptr<Observation>> snapshot(observations.begin(), observations.end());
    for (const auto& entry : snapshot) {
        if (const auto observation = entry.lock(); observation && observation->name == name)
            observation->callback(object);
    }
}
