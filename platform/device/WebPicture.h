#pragma once

#include <QUrl>

#include "platform/engine/Routine.h"

namespace orvane {

/// A picture that a feed names. Copies share it.
class WebPicture {
public:
    enum class Cache { Use, Skip };

    /// The source for a template; empty until the picture has arrived.
    const QUrl& Source() const { return *source_; }
    bool HasArrived() const { return !source_->isEmpty(); }
    /// Whether the last fetch ended without a picture, so that nobody waits for it any longer.
    bool HasFailed() const { return *failed_; }

    /// Loads it, from the data folder when it was downloaded before. A failure leaves it absent.
    Routine Fetch(const QString& address, Cache cache = Cache::Use) const {
        return Load(source_, failed_, address, cache);
    }

    /// The address's file in the data folder; empty for one that may not have a file.
    static QString CacheFileName(const QString& address);

private:
    static Routine Load(std::shared_ptr<QUrl> source, std::shared_ptr<bool> failed, QString address,
                        Cache cache);

    std::shared_ptr<QUrl> source_ = std::make_shared<QUrl>();
    std::shared_ptr<bool> failed_ = std::make_shared<bool>(false);
};

}  // namespace orvane
