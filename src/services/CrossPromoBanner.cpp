/*
 * Runs one promotional banner from start to button press. Start decides whether this banner may
 * appear, using a flag shared across the world, and Show launches the ShowBanner coroutine. That
 * waits, downloads a text list, has Init parse and filter it into tempBase, picks one entry and
 * downloads its picture. Every early exit leaves the canvas untouched, so the banner becomes
 * visible only after the sprite is in place. BtnBanner then opens the address that ShowBanner
 * stored and hides the canvas again.
 */
#include "services/CrossPromoBanner.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/app/Application.h"
#include "platform/core/EchoedText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/Web.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Sprite.h"
#include "services/CrossPromoData.h"

namespace {

// Empty parts are kept, so field positions stay fixed: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the given text and are valid only as long as
// its characters are.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last part, which no separator closes, is pushed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Downloaded text in a log line: short and printable.
std::string Shown(std::string_view text) {
    return platform::EchoedText::Printable(text, 80);
}

}  // namespace

std::string CrossPromoBanner::CrossGame::GetUrl() const {
    return "market://details?id=" + bundle;
}

// "com.acme.game_2" passes; "com..game" fails on its empty word, and "com.acme&x=1" fails on the
// characters that could add to the link's query.
bool CrossPromoBanner::IsWellFormedBundle(std::string_view bundle) {
    if (bundle.empty() || bundle.size() > 255) return false;
    for (const std::string_view word : Split(bundle, "."))
        if (word.empty() || !std::all_of(word.begin(), word.end(),
                                         [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            return false;
    return true;
}

void CrossPromoBanner::Start() {
    bool allowed;
    if (CrossPromoData::isCrossShowed) {
        allowed = !onceShow;
    } else {
        if (onceShow) CrossPromoData::isCrossShowed = true;
        // A banner without onceShow neither claims the start showing nor is held back by another's
        // claim.
        allowed = true;
    }
    if (showOnStart && allowed)
        Show();
    else
        delay = -1.0f;
}

void CrossPromoBanner::Show() {
    StartCoroutine(ShowBanner());
}

std::string CrossPromoBanner::GetCompanyName() {
    const std::vector<std::string_view> parts = Split(platform::Application::identifier(), ".");
    return parts.size() > 1 ? std::string(parts[1]) : std::string();
}

// The result is built apart from the format, so braces inside the company name are not expanded
// again. With company "acme", "{0}/list_{1}.txt" becomes "acme/list_android.txt".
std::string CrossPromoBanner::ListAddress(const std::string& format, const std::string& company) {
    std::string address;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            address += company;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            address += "android";
            i += 2;
        } else {
            address += format[i];
        }
    }
    return address;
}

// Each call replaces the former list. A line is picture, bundle and an optional third field, so
// "a.png;com.acme.game" is kept with an empty iosId. One bad line costs only itself.
void CrossPromoBanner::Init(std::string_view text) {
    tempBase.clear();
    for (const std::string_view line : Split(text, "\r\n")) {
        // A "\r\n" line end yields an empty part between its two characters, as does a final line
        // break.
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = Split(line, ";,");
        if (fields.size() < 2) {
            platform::Log::Warning("CrossPromoBanner: list line \"" + Shown(line) +
                                   "\" has no bundle; skipped");
            continue;
        }
        // The bundle goes into a link handed to the system opener: only a plain package name may.
        if (!IsWellFormedBundle(fields[1])) {
            platform::Log::Warning("CrossPromoBanner: list line \"" + Shown(line) +
                                   "\" does not name a package; skipped");
            continue;
        }
        tempBase.push_back({std::string(fields[0]), std::string(fields[1]),
                            fields.size() > 2 ? std::string(fields[2]) : std::string()});
    }
    RemoveThis();
}

void CrossPromoBanner::RemoveThis() {
    if (!removeThisApp) return;
    std::string own = platform::Application::identifier();
    // The unsigned char parameter matters: tolower is undefined for a negative value other than
    // EOF, which a plain char can hold.
    std::transform(own.begin(), own.end(), own.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = std::find_if(tempBase.begin(), tempBase.end(),
                                 [&](const CrossGame& game) { return game.bundle == own; });
    if (it != tempBase.end()) tempBase.erase(it);
}

platform::Routine CrossPromoBanner::ShowBanner() {
    co_await platform::WaitForSeconds(delay > 0.0f ? delay : 0.15f);
    const auto list = platform::Web::GetText(ListAddress(bannerServerURL, GetCompanyName()));
    co_await list->Wait();
    if (list->text().empty()) co_return;
    Init(list->text());
    // Init may have skipped every line or removed the sole entry, and the pick below needs at
    // least one.
    if (tempBase.empty()) co_return;
    // A copy, not a reference: the coroutine is suspended during the picture download, and another
    // Show could refill tempBase meanwhile.
    const CrossGame chosen =
        tempBase[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(tempBase.size())))];
    const auto picture = platform::Web::GetImage(chosen.img);
    co_await picture->Wait();

    // Only a picture makes a banner: without one it would be a black patch that opens a store page
    // the player never saw advertised.
    const std::string no_banner = "CrossPromoBanner: no banner, the picture " +
                                  platform::EchoedText::Quoted(chosen.img, 120);
    if (!picture->succeeded()) {
        platform::Log::Warning(no_banner + " could not be downloaded (" + picture->error() + ")");
        co_return;
    }
    // The 1 by 1 size is only a start; the sprite's rect is taken from width() and height() after
    // LoadImage.
    auto texture = std::make_shared<platform::Texture2D>(1, 1, platform::Texture2D::Format::RGB24);
    if (!texture->LoadImage(picture->bytes())) {
        platform::Log::Warning(no_banner + " cannot be shown");
        co_return;
    }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "CrossPromo " + chosen.bundle;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moving leaves the local pointer null, so the size has to be read before this.
    sprite->texture = std::move(texture);
    if (uiBannerImg) uiBannerImg->sprite = std::move(sprite);
    if (platform::Canvas* canvas = CanvasBanner()) canvas->SetEnabled(true);
    bannerAppURL = chosen.GetUrl();
}

void CrossPromoBanner::BtnBanner() {
    platform::Log::Info("OPEN " + bannerAppURL);
    platform::Application::OpenURL(bannerAppURL);
    if (platform::Canvas* canvas = CanvasBanner()) canvas->SetEnabled(false);
}
