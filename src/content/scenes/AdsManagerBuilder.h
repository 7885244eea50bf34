#pragma once

class QorAdsManager;

// The advertising manager and its network (the game's own house ads), configured from
// assets/config/app.json. It is made by whichever scene loads first and kept across every later load,
// so each scene asks for it and only the first request builds it. The network's full-screen
// advertisements are drawn by a HouseAdsScreen under the same object.
class AdsManagerBuilder {
public:
    static constexpr const char* kObjectName = "QorAdsManager";

    AdsManagerBuilder() = delete;

    static QorAdsManager& Ensure();
};
