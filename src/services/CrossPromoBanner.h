#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

// A banner for one of the maker's other games: downloads the promotion list, picks an entry at random
// (never this game), downloads its picture into the banner and, when pressed, opens the game's page
// in the store. The banner's canvas stays disabled until a picture has come.
class CrossPromoBanner : public platform::Component {
public:
    // One line of the promotion list.
    struct CrossGame {
        std::string img;
        std::string bundle;
        std::string iosId;

        // The game's page in the Android store.
        std::string GetUrl() const;
        bool operator==(const CrossGame&) const = default;
    };

    bool showOnStart = true;
    bool onceShow = true;
    float delay = 0.0f;
    bool removeThisApp = true;
    // "{0}" receives the company name, "{1}" the platform.
    std::string bannerServerURL;
    std::string bannerAppURL;
    platform::Ref<platform::Image> uiBannerImg;
    std::vector<CrossGame> tempBase;

    platform::Canvas* CanvasBanner() const { return GetComponentInParent<platform::Canvas>(); }

    void Start() override;

    void Show();
    void BtnBanner();
    // Parses a downloaded list into tempBase.
    void Init(std::string_view text);
    void RemoveThis();
    static std::string GetCompanyName();

    // A package name a store link may carry: dot-separated words of letters, digits and underscores.
    static bool IsWellFormedBundle(std::string_view bundle);

private:
    platform::Routine ShowBanner();
    static std::string ListAddress(const std::string& format, const std::string& company);
};
