#pragma once

#include <map>
#include <vector>

#include "server/base/Fields.h"

namespace orvane::server {

/// Writes that happen together, and only if the documents that were read have not changed.
struct Commit {
    struct Write {
        enum class Kind { Set, Merge, Delete };

        std::string path;
        Kind kind;
        Json data;
    };

    static Result<Commit> Parse(const Fields& request);

    std::vector<Write> writes;
    std::map<std::string, int64_t> readVersions;
};

}  // namespace orvane::server
