#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <utility>

/// A function that names its receiver and dies with it: once the receiver is gone, a call does nothing.
///
///     load({this, [this](const QJsonObject& reply) { show(reply); }});
///     load({this, &Screen::show});
///     load({qApp, [] { ... }});   // belongs to no screen; a function may leave all the arguments out
///     load({});                   // nobody is interested
template <typename... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<QObject> Receiver, typename Function>
    Callback(Receiver* receiver, Function function)
        : m_receiver(receiver)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            m_function = adapt(std::bind_front(function, receiver));
        else
            m_function = adapt(std::move(function));
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return !m_receiver.isNull(); }

    void operator()(Args... args) const
    {
        if (!m_receiver)
            return;
        // The function may replace or destroy this callback while it runs.
        const auto function = m_function;
        function(std::forward<Args>(args)...);
    }

private:
    template <typename Function>
    static std::function<void(Args...)> adapt(Function function)
    {
        if constexpr (std::invocable<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](const Args&...) mutable { function(); };
    }

    QPointer<const QObject> m_receiver;
    std::function<void(Args...)> m_function;
};
