/*
 * Brings each opened link to the listener as a deep link. Open sends a short link through Expand,
 * which asks the server for the long one, and posts any other straight to Deliver. Links wait in
 * two lists: unexpanded_ until the server is reachable, unheard_ until there is a listener.
 */
#include "platform/cloud/Links.h"

#include <QRegularExpression>

#include "platform/cloud/ServerCalls.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"

namespace orvane {

Links::Links(Connection& connection) {
    connection.OnOpened.Subscribe(this, [this] {
        // The list is emptied first, so a code that fails again can join it anew for the next
        // opening.
        for (const QString& code : std::exchange(unexpanded_, {})) Expand(code);
    });
}

Task<CloudResult<QString>> Links::Shorten(const QString& longLink) {
    return TextOf(server_calls::Post("/v1/links", {{"link", longLink}}), this, "url");
}

void Links::Open(const QString& link) {
    static const QRegularExpression shortLink("^https?://[^?#]+/l/([A-Za-z0-9_-]+)$");
    // Whatever host the link names, only our own server is asked.
    const auto match = shortLink.match(link);
    if (match.hasMatch()) return Expand(match.captured(1));
    Loop::Post(Guard(this, [this, link] { Deliver(link); }));
}

void Links::Listen(QObject* owner, std::function<void(const QString&)> listener) {
    received_.Subscribe(owner, std::move(listener));
    // Set before the waiting links are opened again, or Deliver would put them back in the list.
    hasListener_ = true;
    for (const QString& link : std::exchange(unheard_, {})) Open(link);
}

void Links::Expand(const QString& code) {
    const auto asking = TextOf(server_calls::Get("/v1/links/" + code), this, "link");
    asking.Then(this, [this, code](const CloudResult<QString>& longLink) {
        if (longLink.Ok()) return Deliver(longLink.value);
        if (longLink.IsTransient()) return unexpanded_.append(code);
        Log::Warning("The server does not know the link that the game was opened with.");
    });
}

void Links::Deliver(const QString& link) {
    static const QRegularExpression deepLink("[?&]link=([^&#]*)");
    // Kept undecoded, because it passes through Open and Deliver once more and must be decoded
    // only once.
    if (!hasListener_) return unheard_.append(link);
    const auto match = deepLink.match(link);
    // A link with "?link=a%2Fb" gives "a/b"; one without that key is taken to be the deep link
    // itself.
    received_(match.hasMatch() ? QUrl::fromPercentEncoding(match.captured(1).toUtf8()) : link);
}

}  // namespace orvane
