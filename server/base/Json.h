#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "server/base/Result.h"

namespace orvane::server {

using Json = nlohmann::ordered_json;

/// What a call comes to, and the function that takes it back to the client.
using Answer = Result<Json>;
using Reply = std::function<void(Answer)>;

/// Parses untrusted text. Gives nothing unless it is an object of a shape that is safe to work on.
std::optional<Json> ParseObject(std::string_view text);

std::string Dump(const Json& json);

/// The answer of a call that has nothing to tell but whether it worked.
Answer Acknowledge(const Status& status = Ok{});

Json ToJson(const Error& error);
int HttpStatus(const Error& error);

}  // namespace orvane::server
