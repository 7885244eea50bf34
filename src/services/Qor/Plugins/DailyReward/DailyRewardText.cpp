/*
 * Turns one daily reward value, selected by currentType, into a labelled line of text. Awake makes
 * sure there is a widget, RunMethod writes into it, and Describe builds the line from the manager
 * or the stored settings. Dates and time spans each go through a helper of their own.
 */
#include "services/Qor/Plugins/DailyReward/DailyRewardText.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Utils/WallClock.h"

namespace Qor::Plugins::DailyReward {

namespace {

// Two digits at least, the sign in front: -5 is "-05".
std::string TwoDigits(long long value) {
    char text[24];
    // The sign is printed apart because a width of 2 would count it: -5 under "%02lld" alone comes
    // out as "-5".
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return text;
}

std::string Date(const char* label, DailyRewardScript::TimePoint t) {
    return std::string(label) + ": " + Utils::WallClock::Format(t);
}

// Hours, minutes and seconds of the span; whole days are left out.
std::string Span(const char* label, std::chrono::seconds span) {
    // 93784 seconds, a day plus 2 h 3 min 4 s, shows as "02:03:04". Division keeps the sign in
    // each part, so -3725 shows as "-01:-02:-05".
    const long long total = span.count();
    return std::string(label) + ": " + TwoDigits(total / 3600 % 24) + ":" + TwoDigits(total / 60 % 60) + ":" +
           TwoDigits(total % 60);
}

}  // namespace

void DailyRewardText::Awake() {
    // Found before the base Awake, so the widget is already set should the base call RunMethod
    // from there.
    if (!text) text = GetComponent<platform::Text>();
    RunOnState::Awake();
}

void DailyRewardText::RunMethod() {
    text->text = Describe();
}

std::string DailyRewardText::Describe() {
    using S = DailyRewardScript;
    switch (currentType) {
        case InfoType::Money:
            return "Money " + std::to_string(S::instance().money());
        case InfoType::TimeToReward:
            return Span("TimeToReward", S::GetTimeToReward());
        case InfoType::TimeToCountdown:
            return Span("TimeToCountdown", S::GetTimeToCountdown());
        case InfoType::Now:
            return Date("Now", S::instance().now);
        case InfoType::lastDailyReward:
            return Date("lastDailyReward", S::lastDailyReward());
        case InfoType::nextDailyReward:
            return Date("nextDailyReward", S::nextDailyReward());
        case InfoType::nextCountdownStart:
            return Date("nextCountdownStart", S::nextCountdownStart());
        case InfoType::rewardDaysCount:
            return "rewardDaysCount: " + std::to_string(S::rewardDaysCount());
    }
    // Reached only when the stored number matches no InfoType.
    return {};
}

}  // namespace Qor::Plugins::DailyReward
