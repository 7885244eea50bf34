#pragma once
#include <memory>
#include <string>

#include "platform/net/WebRequest.h"
#include "platform/net/WebTransport.h"

namespace platform {

// Downloads for the game (the promotion list and its pictures). Only http and https; every download
// has a size and a time limit; a failure completes the request with an empty body and writes one log
// line. Keep the returned request alive while waiting on it:
//
//   const auto list = platform::Web::GetText(address);
//   co_await list->Wait();
//   if (list->text().empty()) co_return;
class Web {
public:
    static constexpr WebLimits kTextLimits{64 * 1024, 10.0};
    static constexpr WebLimits kImageLimits{2 * 1024 * 1024, 10.0};

    static std::shared_ptr<WebRequest> GetText(const std::string& url);
    static std::shared_ptr<WebRequest> GetImage(const std::string& url);
    static std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits);

    // Installs what fetches the current world's bytes and returns the previous one. Without a
    // transport every download fails (headless runs that never installed one).
    static std::shared_ptr<WebTransport> SetTransport(std::shared_ptr<WebTransport> transport);

    static bool IsWebUrl(const std::string& url);
};

}  // namespace platform
