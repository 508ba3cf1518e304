#pragma once

#include "server/store/Store.h"

namespace orvane::server {

/// A store that several nodes share. Only a malformed URL is an error: an engine that is down is
/// logged, and tried again at each call.
Result<std::unique_ptr<Store>> OpenPostgresStore(const std::string& url);

}  // namespace orvane::server
