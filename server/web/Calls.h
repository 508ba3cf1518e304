#pragma once

#include <map>

#include "server/base/Fields.h"

namespace orvane::server {

/// A POST of the protocol: its body, its session token (or an empty text), and where to answer.
using Call = std::function<void(Fields& body, const std::string& token, Reply reply)>;

/// By path.
using Calls = std::map<std::string, Call>;

}  // namespace orvane::server
