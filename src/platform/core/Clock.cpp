#include "platform/core/Clock.h"

#include "platform/core/Schedule.h"
#include "platform/core/Timer.h"

#include <QAnimationDriver>
#include <QCoreApplication>

namespace {

constexpr auto frameInterval = 16ms;

qint64 dateShiftMs = 0;

class AnimationDriver : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return (Clock::elapsed() - m_started).count(); }

protected:
    void start() override
    {
        m_started = Clock::elapsed();
        m_frames.startRepeating(frameInterval, {this, [this] { advance(); }});
        QAnimationDriver::start();
    }

    void stop() override
    {
        m_frames.stop();
        QAnimationDriver::stop();
    }

private:
    Timer m_frames;
    Clock::Duration m_started{};
};

} // namespace

QDateTime Clock::now()
{
    return QDateTime::currentDateTime().addMSecs(Schedule::shared().drift().count() + dateShiftMs);
}

Clock::Duration Clock::elapsed()
{
    return Schedule::shared().elapsed();
}

void Clock::after(Duration delay, const Callback<>& callback)
{
    Schedule::shared().add(delay, 0ms, callback);
}

void Clock::post(const Callback<>& callback)
{
    QMetaObject::invokeMethod(
        qApp, [callback] { callback(); }, Qt::QueuedConnection);
}

void Clock::driveAnimations()
{
    static auto* const driver = new AnimationDriver;
    driver->install();
    // Its end hands any running animation to Qt's own timer, which needs the application still whole.
    qAddPostRoutine([] { delete driver; });
}

void Clock::advance(Duration duration)
{
    Schedule::shared().advance(duration);
}

void Clock::setPaused(bool paused)
{
    Schedule::shared().setPaused(paused);
}

void Clock::setNow(const QDateTime& moment)
{
    dateShiftMs += now().msecsTo(moment);
}
