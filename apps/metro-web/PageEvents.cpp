/*
 * After each frame, posts the recorder's lines to the page one by one, then sets both pause flags
 * from the world's present state.
 */
#include "PageEvents.h"

#include "content/scenes/GameSceneNames.h"
#include "driving/MainController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/web/WebPage.h"

void PageEvents::AfterFrame(double t) {
    for (const EventRecorder::Json& line : recorder.Observe(t))
        platform::WebPage::Post("metroEvents", line.dump());
    const MainController* run = MainController::Instance.get();
    const platform::GameObject* panel = platform::World::Current().Find(GameSceneNames::kPausePanel);
    // With no run or no panel the flag is set to false, so an earlier true doesn't linger.
    platform::WebPage::SetFlag("metroPaused", run && run->pause);
    platform::WebPage::SetFlag("metroPausePanel", panel && panel->activeInHierarchy());
}
