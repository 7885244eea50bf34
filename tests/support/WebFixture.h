#pragma once
#include <memory>

#include "platform/curl/CurlTransport.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/Web.h"
#include "support/LoopbackHttpServer.h"
#include "support/WorldFixture.h"

// A world whose downloads go through libcurl to a server of the test's own on 127.0.0.1.
class WebTest : public WorldTest {
protected:
    WebTest() {
        platform::Web::SetTransport(std::make_shared<platform::CurlTransport>());
        platform::NetPolicy::SetLoopbackOnly(true);
    }
    // The transport goes before the server it may still be talking to.
    ~WebTest() override { platform::Web::SetTransport(nullptr); }

    // Steps frames until `done` holds or about `seconds` of wall time pass; returns `done()`.
    template <class Predicate>
    bool StepUntil(Predicate done, double seconds = 5.0);

    LoopbackHttpServer server;
};

#include <chrono>
#include <thread>

template <class Predicate>
bool WebTest::StepUntil(Predicate done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}
