#pragma once

#include "server/base/Json.h"
#include "server/net/Http.h"

namespace orvane::server {

HttpResponse JsonResponse(const Answer& answer);

/// A small page in the game's colours. Both texts are HTML, and never come from a client.
HttpResponse Page(const std::string& title, const std::string& content);
HttpResponse ErrorPage(const Error& error);
HttpResponse ResetForm();

/// The decoded value of `key` in a query or a form's body; empty when it is not there.
std::string FormValue(const std::string& form, const std::string& key);

}  // namespace orvane::server
