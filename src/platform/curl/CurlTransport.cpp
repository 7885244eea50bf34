/*
 * Fetch queues a job under the mutex and wakes the worker, whose Work loop takes the oldest job,
 * runs it through curl and hands the Result to the job's callback. The worker and the destructor
 * share the stopping flag, which ends the wait for jobs and, polled from curl's progress callback,
 * also breaks off a running transfer.
 */
#include "platform/curl/CurlTransport.h"

#include <curl/curl.h>

#include <cstdint>
#include <utility>

#include "platform/net/NetPolicy.h"

namespace platform {

namespace {

struct Transfer {
    std::string body;
    size_t max_bytes = 0;
    bool too_big = false;
    const std::atomic<bool>* stopping = nullptr;
};

// Exactly max_bytes still fits: with a limit of 1000 and 900 held, a chunk of 100 is kept, while
// one of 101 is refused whole.
size_t Append(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.max_bytes) {
        transfer.too_big = true;
        return 0;  // curl stops with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl abandon the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// Refuses, before connecting, any address the network policy does not allow.
curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
    if (!NetPolicy::Allows(&address->addr)) return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

}  // namespace

CurlTransport::CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Started last, since the worker uses curl and the other members straight away.
    worker_ = std::thread([this] { Work(); });
}

CurlTransport::~CurlTransport() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss the wake-up between testing its condition
        // and going to sleep, which would leave join waiting forever.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void CurlTransport::Fetch(const std::string& url, const WebLimits& limits, Done done) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({url, limits, std::move(done)});
    }
    wake_.notify_one();
}

void CurlTransport::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Result result = Transfer(job);
        // Runs on the worker thread with the mutex released, so a callback may call Fetch again.
        // Once stopping, the callback is dropped uncalled.
        if (!stopping_) job.done(std::move(result));
    }
}

WebTransport::Result CurlTransport::Transfer(const Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) return {false, {}, "could not start a transfer"};
    // The struct keyword is needed because the member function of the same name hides the type
    // here.
    struct Transfer transfer;
    transfer.max_bytes = job.limits.max_bytes;
    transfer.stopping = &stopping_;
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.limits.timeout_seconds * 1000.0));
    // Catches a size announced up front; Append counts the bytes when none is.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.max_bytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this curl never calls Progress.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) return {true, std::move(transfer.body), {}};
    // Tested by flag too, because a refusal by Append reaches here as a plain write error.
    if (transfer.too_big || code == CURLE_FILESIZE_EXCEEDED)
        return {false, {}, "larger than " + std::to_string(job.limits.max_bytes) + " bytes"};
    if (code == CURLE_HTTP_RETURNED_ERROR) return {false, {}, "HTTP " + std::to_string(status)};
    return {false, {}, curl_easy_strerror(code)};
}

}  // namespace platform
