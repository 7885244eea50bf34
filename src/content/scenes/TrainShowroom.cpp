/*
 * Compares the selection with the train last shown and switches models only when they differ,
 * while the turntable turns on unscaled time.
 */
#include "content/scenes/TrainShowroom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "progress/StaticData.h"

void TrainShowroom::Start() {
    Show(StaticData::SelectedTrain);
}

void TrainShowroom::Update() {
    if (StaticData::SelectedTrain != shown_) Show(StaticData::SelectedTrain);
    turntable->Rotate({0.0f, degrees_per_second * platform::Time::unscaledDeltaTime(), 0.0f});
}

void TrainShowroom::Show(int train) {
    // An index that matches no model hides them all.
    for (const auto* models : {&at_platform, &on_turntable})
        for (size_t i = 0; i < models->size(); ++i) (*models)[i]->SetActive(static_cast<int>(i) == train);
    shown_ = train;
}
