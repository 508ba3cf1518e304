#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane::server {

struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    /// From "Authorization: Bearer".
    std::string token;
    /// The client's IP address.
    std::string address;
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
};

using Respond = std::function<void(HttpResponse)>;

}  // namespace orvane::server
