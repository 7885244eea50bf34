#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"

// Catches every link the game hands to the system opener while alive, and puts the opener back.
class UrlRecorder {
public:
    UrlRecorder()
        : previous_(platform::Application::SetUrlOpener(
              [this](const std::string& url) { opened.push_back(url); })) {}
    ~UrlRecorder() { platform::Application::SetUrlOpener(std::move(previous_)); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    std::vector<std::string> opened;

private:
    platform::Application::UrlOpener previous_;
};
