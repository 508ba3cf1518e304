#pragma once

#include "server/Services.h"
#include "server/net/Http.h"

namespace orvane::server {

/// All that is asked for with GET. Files are read at each request, so an edit shows at once.
class Site {
public:
    explicit Site(Services& services) : services_(services) {}

    /// Blocks on the disk or the store.
    HttpResponse Get(const std::string& path) const;

private:
    HttpResponse StaticFile(const std::string& name) const;
    Answer Configuration() const;
    HttpResponse InvitationPage(const std::string& path) const;
    /// Puts the server's address in place of each {{server}}.
    std::string WithServerUrl(std::string text) const;

    Services& services_;
};

}  // namespace orvane::server
