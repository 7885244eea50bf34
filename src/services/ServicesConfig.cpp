/*
 * Turns the "services" object of a JSON file into a ServicesConfig and keeps one copy for the
 * process. Load reads the text and Parse takes it apart through a Reader, which overwrites a
 * default only with a value that passes its check, so a bad file costs error lines and not the
 * start-up. Current loads the copy on first use and SetCurrent replaces it, both under one mutex.
 */
#include "services/ServicesConfig.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "network/SubwayDataParser.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;

// Created on the first call, so it is ready even when another static's initializer asks for the
// configuration.
std::mutex& HeldMutex() {
    // Process-wide, as what it guards.
    static std::mutex mutex;
    return mutex;
}

// Empty until Current or SetCurrent fills it. Call it with HeldMutex locked.
std::optional<ServicesConfig>& Held() {
    // Process-wide: the program's configuration, read once from the repository's assets (before
    // any run picks a folder of its own) and the same for every run.
    static std::optional<ServicesConfig> config;
    return config;
}

// Holds references to the JSON object and the source name, so both must outlive the reader; the
// prefix is its own copy.
class Reader {
public:
    Reader(const json& object, std::string prefix, const std::string& source)
        : object_(object), prefix_(std::move(prefix)), source_(source) {}

    void String(const char* field, std::string& out) const {
        if (const json* value = Get(field, "a text", [](const json& v) { return v.is_string(); }))
            out = value->get<std::string>();
    }
    template <class Number>
    void Positive(const char* field, Number& out, double max) const {
        // Above 0 and up to max inclusive: for a max of 65535, 65535 is taken, while 0 and 65536
        // leave the default. Comparing as double comes before the conversion, so a huge number
        // cannot overflow an int.
        auto fits = [max](const json& v) {
            return v.is_number() && v.get<double>() > 0.0 && v.get<double>() <= max;
        };
        if (const json* value =
                Get(field, "a number from 0 to " + std::to_string(static_cast<long>(max)), fits))
            out = value->get<Number>();
    }
    const json* Object(const char* field) const {
        return Get(field, "an object", [](const json& v) { return v.is_object(); });
    }

private:
    // The pointer returned leads into the parsed document and is good only while that document
    // lives.
    template <class Accept>
    const json* Get(const char* field, const std::string& requirement, Accept accept) const {
        const auto it = object_.find(field);
        if (it != object_.end() && accept(*it)) return &*it;
        platform::Log::Error(source_ + ": field \"" + prefix_ + field + "\" " +
                             (it == object_.end() ? "is missing" : "must be " + requirement) +
                             "; using the default");
        return nullptr;
    }

    const json& object_;
    std::string prefix_;
    const std::string& source_;
};

void ReadPrivacyPages(const json& pages, ServicesConfig& config, const std::string& source) {
    for (const auto& [prefix, page] : pages.items()) {
        // "com.metrod" has exactly 10 characters and is accepted; an entry that fails is skipped
        // and the rest are still read.
        if (prefix.size() != 10 || !page.is_string()) {
            platform::Log::Error(source + ": \"services.privacy_pages\" entry \"" + prefix.substr(0, 40) +
                                 "\" needs a 10-character prefix and a text; left out");
            continue;
        }
        config.privacy_pages[prefix] = page.get<std::string>();
    }
}

}  // namespace

const ServicesConfig& ServicesConfig::Current() {
    const std::lock_guard lock(HeldMutex());
    // Loading under the lock keeps two first callers from reading the file twice. After an earlier
    // SetCurrent the file is not read at all.
    if (!Held()) Held() = Load(SubwayDataParser::DefaultAssetsRoot() / "config" / "app.json");
    return *Held();
}

void ServicesConfig::SetCurrent(ServicesConfig config) {
    const std::lock_guard lock(HeldMutex());
    Held() = std::move(config);
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::Log::Error(file.string() + ": cannot be read; the outward services use their defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

ServicesConfig ServicesConfig::Parse(std::string_view json_text, const std::string& source) {
    ServicesConfig config;
    // With exceptions turned off, malformed text gives a value that is no object and ends in the
    // same error line as a missing "services".
    const json root = json::parse(json_text, nullptr, false);
    const auto services = root.is_object() ? root.find("services") : root.end();
    // The order of the tests matters: services is dereferenced only once it is known to be a real
    // entry.
    if (!root.is_object() || services == root.end() || !services->is_object()) {
        platform::Log::Error(source + ": no \"services\" object; the outward services use their defaults");
        return config;
    }
    const Reader read(*services, "services.", source);
    read.String("bundle_identifier", config.bundle_identifier);
    read.String("promo_list_url", config.promo_list_url);
    read.String("store_page_host", config.store_page_host);
    read.String("facebook_host", config.facebook_host);
    read.String("vk_host", config.vk_host);
    if (const json* pages = read.Object("privacy_pages")) ReadPrivacyPages(*pages, config, source);
    if (const json* time = read.Object("net_time")) {
        // The longer prefix makes an error name the full path, such as "services.net_time.port".
        const Reader time_read(*time, "services.net_time.", source);
        time_read.String("server", config.net_time_server);
        time_read.Positive("port", config.net_time_port, 65535);
        time_read.Positive("timeout_seconds", config.net_time_timeout_seconds, 60);
    }
    return config;
}

void ServicesConfig::Apply() const {
    platform::Application::SetIdentifier(bundle_identifier);
}
