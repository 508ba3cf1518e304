#pragma once

#include <functional>

#include "server/documents/AccessRules.h"
#include "server/documents/Commit.h"
#include "server/store/Store.h"

namespace orvane::server {

/// A document at one moment.
struct Snapshot {
    std::string path;
    Record record;

    /// The keys that the protocol gives it.
    Json ToJson() const;
};

/// What a commit did.
struct Committed {
    /// The documents whose version grew.
    std::vector<Snapshot> changed;
    /// Every written document's version afterwards, so that the writer can base its next commit on
    /// it.
    std::map<std::string, int64_t> versions;
};

/// The documents, under their access rules. Every call blocks on the store.
class Documents {
public:
    /// `boardLength` tells how many entries the games keep on a board, or zero.
    Documents(Store& store, const Clock& clock, std::filesystem::path adminsFile,
              std::function<size_t()> boardLength)
        : store_(store),
          clock_(clock),
          rules_(std::move(adminsFile)),
          boardLength_(std::move(boardLength)) {}

    /// A document's key in the store, and the topic of its changes.
    static std::string Key(const std::string& path) { return "doc/" + path; }

    const AccessRules& Rules() const { return rules_; }
    Result<Snapshot> Get(const std::string& accountId, const std::string& path);
    Result<Committed> Apply(const std::string& accountId, const Commit& commit);

private:
    Status Apply(const Commit::Write& write, const std::string& writer, Transaction& records) const;

    Store& store_;
    const Clock& clock_;
    AccessRules rules_;
    std::function<size_t()> boardLength_;
};

}  // namespace orvane::server
