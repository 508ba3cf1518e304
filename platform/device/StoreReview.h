#pragma once

#include <QString>

#include "platform/engine/Task.h"

namespace orvane {

/// The store's permission to show its review prompt once.
struct ReviewTicket {
    QString storePage;
};

/// The store's review prompt. A desktop has none, so a notification points to the store page.
class StoreReview {
public:
    explicit StoreReview(QString storePage) : storePage_(std::move(storePage)) {}

    /// None when the store cannot be reached.
    Task<std::optional<ReviewTicket>> RequestReviewFlow() const;
    /// Whether the prompt could be shown.
    Task<bool> LaunchReviewFlow(const ReviewTicket& ticket) const;

private:
    QString storePage_;
};

}  // namespace orvane
