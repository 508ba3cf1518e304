#pragma once

#include "platform/cloud/CloudResult.h"

/// The server's HTTP calls, by path. A completed answer is a JSON object.
namespace orvane::server_calls {

/// Whether the server takes the text as an id or a name: 1 to 128 bytes, no control characters.
bool IsName(const QString& text);

Task<CloudAnswer> Get(const QString& path);
Task<CloudAnswer> Post(const QString& path, const Json& body = Json::object(),
                       const QString& sessionToken = {});

}  // namespace orvane::server_calls
