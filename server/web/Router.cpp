/*
 * Takes each request through the shared checks, then to a call, the reset page or the site. Limits
 * come first, so a refused request costs no storage work. POST calls are looked up by exact path
 * in a map filled once at construction, while GET paths are left to Site.
 */
#include "server/web/Router.h"

#include "server/web/Pages.h"

namespace orvane::server {

// Dividing by 10.0 keeps the fraction: a limit of 25 gives 2.5.
Router::Router(Services& services)
    : services_(services),
      postsByAddress_({services.options.rateLimit / 10.0, double(services.options.rateLimit)}) {
    // The map's entries point into both call objects. It is declared after them, so it is
    // destroyed first.
    accountCalls_.AddTo(calls_);
    appCalls_.AddTo(calls_);
}

void Router::Serve(HttpRequest request, Respond respond) {
    const bool isPost = request.method == "POST";
    if (isPost && !postsByAddress_.Allow(request.address)) {
        return respond(JsonResponse(Error{ErrorCode::RateLimited, "too many requests"}));
    }
    if (services_.storage.IsSwamped())
        return respond(JsonResponse(Unavailable("the server is busy")));
    // Comes before the split by method, because the page's form posts to its own address.
    if (request.path == "/reset-password")
        return accountCalls_.ServeResetPage(request, std::move(respond));
    if (isPost)
        return ServeCall(request,
                         [respond](const Answer& answer) { respond(JsonResponse(answer)); });
    if (request.method != "GET")
        return respond(JsonResponse(BadRequest("only GET and POST are served")));
    // Get blocks, so it runs as a storage job with its own copy of the path.
    services_.storage.Run([this, path = request.path] { return site_.Get(path); },
                          std::move(respond));
}

void Router::ServeCall(const HttpRequest& request, Reply reply) {
    const auto call = calls_.find(request.path);
    if (call == calls_.end()) return reply(Error{ErrorCode::NotFound, "there is no such call"});
    // An empty body counts as {}, so a call without fields needs none.
    const auto body = ParseObject(request.body.empty() ? std::string_view("{}") : request.body);
    if (!body) return reply(BadRequest("the body is not a JSON object"));
    // Both objects live only until this method returns, so a call must read its fields before
    // then.
    Fields fields(*body);
    call->second(fields, request.token, std::move(reply));
}

}  // namespace orvane::server
