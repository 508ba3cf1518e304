#include "server/documents/Commit.h"

namespace orvane::server {
namespace {

constexpr size_t kMostDocumentsInCommit = 16;

Result<Commit::Write> ParseWrite(const Json& json) {
    using Kind = Commit::Write::Kind;
    Fields fields(json);
    const std::string path = fields.Name("path", 256);
    if (fields.Failed()) return fields.Fault();
    const Json *set = fields.Find("set"), *merge = fields.Find("merge"),
               *erase = fields.Find("delete");
    if (bool(set) + bool(merge) + bool(erase) == 1) {
        if (set && set->is_object()) return Commit::Write{path, Kind::Set, *set};
        if (merge && merge->is_object()) return Commit::Write{path, Kind::Merge, *merge};
        if (erase && *erase == true) return Commit::Write{path, Kind::Delete};
    }
    return BadRequest("a write has one of \"set\", \"merge\" and \"delete\"");
}

}  // namespace

Result<Commit> Commit::Parse(const Fields& request) {
    Commit commit;
    const Json* writes = request.Find("writes");
    if (!writes || !writes->is_array() || writes->size() > kMostDocumentsInCommit) {
        return BadRequest("\"writes\" is a list of up to 16");
    }
    for (const Json& json : *writes) {
        auto write = ParseWrite(json);
        if (!write) return write.error();
        commit.writes.push_back(std::move(*write));
    }

    const Json* reads = request.Find("reads");
    if (!reads) return commit;
    if (!reads->is_object() || reads->size() > kMostDocumentsInCommit) {
        return BadRequest("\"reads\" is an object of up to 16");
    }
    for (const auto& [path, version] : reads->items()) {
        if (!version.is_number_integer()) return BadRequest("a version is an integer");
        commit.readVersions[path] = version;
    }
    return commit;
}

}  // namespace orvane::server
