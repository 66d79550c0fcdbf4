#pragma once

#include "platform/core/Callback.h"

#include <QVariant>

/// Events under fixed names. Observers are called at once, in the order in which they registered.
namespace NotificationCenter {

/// The observation ends with `removeObserver` or with the observer's life.
void addObserver(QObject* observer, const QString& name, const Callback<const QVariant&>& callback);
void removeObserver(QObject* observer);
void post(const QString& name, const QVariant& object = {});

/// `function` is a lambda or a member of the observer, and takes the posted object or nothing.
template <typename Observer, typename Function>
void observe(const QString& name, Observer* observer, Function function)
{
    addObserver(observer, name, {observer, std::move(function)});
}

} // namespace NotificationCenter
