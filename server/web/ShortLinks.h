#pragma once

#include "server/store/Store.h"

namespace orvane::server {

/// Keeps `link` for a year under a new unguessable code, and returns the code.
Result<std::string> ShortenLink(Store& store, const std::string& link, Millis now);
Result<std::string> ExpandLink(Store& store, const std::string& code);

}  // namespace orvane::server
