/*
 * Looks the name up again every LateUpdate; SelectedTrain must be a valid index into trains.
 */
#include "content/scenes/SelectedTrainName.h"

#include "platform/ui/Text.h"
#include "progress/StaticData.h"

void SelectedTrainName::LateUpdate() {
    text->text = StaticData::trains[static_cast<size_t>(StaticData::SelectedTrain)].trainName;
}
