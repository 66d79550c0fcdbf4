#include "platform/core/Keychain.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"

#include <QCoreApplication>
#include <QFile>

#include <qt6keychain/keychain.h>

namespace {

/// Long enough to type the keychain's password, should it be locked.
constexpr auto patience = 20s;

quint64 latestWrite = 0;
/// A write that is still under way, or that succeeded too late, has left no marker.
bool keychainWasWritten = false;

QString fallbackPath()
{
    return Files::home() + "/Secrets.plist";
}

/// Exists while the keychain holds the current secrets, so that other starts need not ask it.
QString markerPath()
{
    return Files::home() + "/Secrets.keychain";
}

template <typename Job>
Job* makeJob()
{
    auto* job = new Job(Device::bundleIdentifier(), qApp);
    job->setKey(Files::home());
    return job;
}

/// Starts the job and tells once whether it succeeded; a keychain that stays silent has failed.
void run(QKeychain::Job* job, const std::function<void(bool)>& ended)
{
    auto* waiter = new QObject(job);
    const Callback<bool> report(waiter, [waiter, ended](bool succeeded) {
        delete waiter;
        ended(succeeded);
    });
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, report] { report(job->error() == QKeychain::NoError); });
    Clock::after(patience, {job, [report] { report(false); }});
    job->start();
}

void forget()
{
    QFile::remove(fallbackPath());
    const bool wasMarked = QFile::remove(markerPath());
    if (std::exchange(keychainWasWritten, false) || wasMarked)
        makeJob<QKeychain::DeletePasswordJob>()->start();
}

void writeFallback(const QVariantMap& secrets)
{
    QFile::remove(markerPath());
    PropertyList::write(fallbackPath(), secrets);
}

} // namespace

void Keychain::read(const Callback<const QVariantMap&>& done)
{
    if (!QFile::exists(markerPath()) || !Device::hasSessionBus()) {
        done(PropertyList::read(fallbackPath()));
        return;
    }
    auto* job = makeJob<QKeychain::ReadPasswordJob>();
    run(job, [job, done](bool succeeded) {
        done(succeeded ? PropertyList::parse(job->textData().toUtf8()).toMap() : QVariantMap());
    });
}

void Keychain::write(const QVariantMap& secrets)
{
    const quint64 thisWrite = ++latestWrite;
    if (secrets.isEmpty()) {
        forget();
        return;
    }
    if (!Device::hasSessionBus()) {
        writeFallback(secrets);
        return;
    }
    // Until the keychain answers, an earlier file must not bring back a secret that has just been removed.
    QFile::remove(fallbackPath());
    keychainWasWritten = true;
    auto* job = makeJob<QKeychain::WritePasswordJob>();
    job->setTextData(PropertyList::serialise(secrets));
    run(job, [secrets, thisWrite](bool succeeded) {
        if (thisWrite == latestWrite && !(succeeded && Files::write(markerPath(), {})))
            writeFallback(secrets);
    });
}
