#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>

/// A weak reference to a `QObject` through an interface that it implements.
template <typename Interface>
class WeakDelegate {
public:
    WeakDelegate() = default;

    template <std::derived_from<Interface> Object>
    WeakDelegate(Object* object)
        : m_object(object)
        , m_interface(object)
    {
    }

    explicit operator bool() const { return !m_object.isNull(); }
    Interface* operator->() const { return m_object ? m_interface : nullptr; }

private:
    QPointer<QObject> m_object;
    Interface* m_interface = nullptr;
};
