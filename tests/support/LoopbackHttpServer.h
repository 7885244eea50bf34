#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.0 server on 127.0.0.1 for tests of the downloads: serves fixed bodies by path,
// 404 for anything else, and can be told to hold a path's answer back (a server that hangs).
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void Serve(const std::string& path, std::string body, std::string content_type = "text/plain");
    // Requests for `path` are read and never answered.
    void Hang(const std::string& path);

    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    // Paths requested so far, in order.
    std::vector<std::string> requests() const;

private:
    struct Page {
        std::string body;
        std::string content_type;
        bool hang = false;
    };
    void Run();
    void Answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::vector<std::string> requests_;
    std::vector<int> held_;
    std::thread thread_;
};
