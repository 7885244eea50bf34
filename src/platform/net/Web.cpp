/*
 * Starts downloads and carries each outcome back to the game through the main-thread queue. Get
 * creates the request, hands its URL to the current world's transport and keeps only a weak
 * reference in the callback, so the caller's pointer decides whether the result lands. A refused
 * URL, a missing transport and a failed transfer end in the same Deliver call as a success, so
 * callers wait the same way for each.
 */
#include "platform/net/Web.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// The current world's transport: each run downloads through its own (or through none).
struct WebService {
    explicit WebService(World&) {}
    std::shared_ptr<WebTransport> transport;
};

// Returned by reference so that SetTransport can swap the pointer in place.
std::shared_ptr<WebTransport>& Transport() {
    return World::CurrentService<WebService>().transport;
}

// URLs come from downloaded lists: keep them from flooding or forging log lines.
std::string Quoted(const std::string& url) {
    std::string shown = url.substr(0, 160);
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return "\"" + shown + (url.size() > shown.size() ? "...\"" : "\"");
}

// Completes on the thread of the world that asked, and only if somebody still holds the request.
void Deliver(MainThreadQueue& queue, const std::weak_ptr<WebRequest>& weak, std::string body,
             std::string error, LogLevel level = LogLevel::Warning) {
    queue.Post([weak, body = std::move(body), error = std::move(error), level]() mutable {
        const auto request = weak.lock();
        if (!request) return;
        // An empty error means success. Logging comes first because Complete takes the error by
        // move.
        if (!error.empty()) Log::Write(level, "Web: GET " + Quoted(request->url()) + " failed: " + error);
        request->Complete(std::move(body), std::move(error));
    });
}

}  // namespace

bool Web::IsWebUrl(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool control =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    return (scheme == "http" || scheme == "https") && !control;
}

std::shared_ptr<WebRequest> Web::GetText(const std::string& url) {
    return Get(url, kTextLimits);
}

std::shared_ptr<WebRequest> Web::GetImage(const std::string& url) {
    return Get(url, kImageLimits);
}

std::shared_ptr<WebRequest> Web::Get(const std::string& url, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>(url);
    const std::weak_ptr<WebRequest> weak = request;
    // Fetched on the asking thread, since the transport may call back from another; the captured
    // pointer keeps the queue alive until then.
    const std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::Shared();
    if (!IsWebUrl(url)) {
        Deliver(*queue, weak, {}, "only http and https addresses are downloaded");
    } else if (!Transport()) {
        // Headless runs have no transport on purpose: nothing to warn about.
        Deliver(*queue, weak, {}, "no network in this build", LogLevel::Info);
    } else {
        Transport()->Fetch(url, limits, [queue, weak](WebTransport::Result result) {
            // Deliver would take a failure without words for a success, so it gets some here.
            if (!result.ok && result.error.empty()) result.error = "download failed";
            Deliver(*queue, weak, std::move(result.body),
                    result.ok ? std::string() : std::move(result.error));
        });
    }
    return request;
}

std::shared_ptr<WebTransport> Web::SetTransport(std::shared_ptr<WebTransport> transport) {
    return std::exchange(Transport(), std::move(transport));
}

}  // namespace platform
