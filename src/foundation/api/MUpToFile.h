#pragma once

#include "foundation/api/TopModel.h"
#include "platform/net/ObjectStore.h"

/// Puts a picture or a voice clip into the object store under a fresh key, with a token that is kept for a
/// day.
class MUpToFile : public TopModel {
public:
    /// Gets the whole percent that has been sent, each time it changes.
    using Progress = Callback<int>;
    /// Gets the end of the upload, successful or not.
    using BackInfo = Callback<const ObjectStore::Result&>;

    /// `fail` is called in place of `backInfo` when no token could be had.
    static void upToFile(const Progress& progress, const QByteArray& data, const BackInfo& backInfo,
                         const Callback<>& fail);

    /// A new key: "i/2016/3/5/" and 32 hexadecimal digits.
    static QString getFileName();
    /// The cached token while it is valid; empty when one must be fetched.
    static QString isNeedRequestToGetUptoken();
    static void clearUpToken();

private:
    static void saveUpToken(const QString& token);
    static void put(const QString& token, const Progress& progress, const QByteArray& data,
                    const BackInfo& backInfo);
};
