/*
 * Answers HTTP requests from one background thread, which the constructor starts and the
 * destructor joins. Run accepts a connection, and Answer reads it, looks up the page and replies
 * before the next one is accepted, so a slow client delays those behind it. Pages and recorded
 * paths are shared with the test's thread under mutex_; held_ needs no lock because the destructor
 * touches it only after the join.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then writes back into `address`.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Set before the join, or Run would loop forever; an idle Run notices within about 50 ms.
    stopping_ = true;
    thread_.join();
    for (int client : held_) close(client);
    close(listener_);
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body, std::string content_type) {
    const std::lock_guard lock(mutex_);
    pages_[path] = {std::move(body), std::move(content_type), false};
}

void LoopbackHttpServer::Hang(const std::string& path) {
    const std::lock_guard lock(mutex_);
    pages_[path] = {{}, {}, true};
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) Answer(client);
    }
}

void LoopbackHttpServer::Answer(int client) {
    std::string request;
    char buffer[2048];
    // Reads up to the blank line that ends the headers; after a close, an error or two silent
    // seconds, whatever came is parsed.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{client, POLLIN, 0};
        if (poll(&waiting, 1, 2000) <= 0) break;
        const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = request.find(' ');
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    // "GET /a.txt HTTP/1.0" has spaces at 3 and 10, giving substr(4, 6) = "/a.txt"; with fewer
    // than two spaces the path is empty.
    const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Page page;
    bool found = false;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(path);
        if (const auto it = pages_.find(path); it != pages_.end()) {
            // Copied so that the lock isn't held while sending.
            page = it->second;
            found = true;
        }
    }
    if (found && page.hang) {
        // Left open so that the client keeps waiting instead of seeing a close.
        held_.push_back(client);
        return;
    }
    const std::string status = found ? "200 OK" : "404 Not Found";
    const std::string body = found ? page.body : "not here";
    const std::string head =
        "HTTP/1.0 " + status + "\r\nContent-Type: " + (found ? page.content_type : "text/plain") +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    const std::string reply = head + body;
    size_t sent = 0;
    while (sent < reply.size()) {
        // send may take only part of the reply, and MSG_NOSIGNAL turns a departed client into an
        // error instead of a SIGPIPE.
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(client);
}
