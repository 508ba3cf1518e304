#pragma once

#include "server/Services.h"
#include "server/net/Http.h"
#include "server/web/AccountCalls.h"
#include "server/web/AppCalls.h"
#include "server/web/Site.h"

namespace orvane::server {

/// Hands each HTTP request to the call or the page that it asks for.
class Router {
public:
    explicit Router(Services& services);

    void Serve(HttpRequest request, Respond respond);

private:
    void ServeCall(const HttpRequest& request, Reply reply);

    Services& services_;
    RateLimiter postsByAddress_;
    AccountCalls accountCalls_{services_};
    AppCalls appCalls_{services_};
    Site site_{services_};
    Calls calls_;
};

}  // namespace orvane::server
