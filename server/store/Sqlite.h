#pragma once

#include <filesystem>

#include "server/store/Store.h"

namespace orvane::server {

/// A store in one file, which is made when it is missing.
Result<std::unique_ptr<Store>> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace orvane::server
