/*
 * Gives thumbnails to images without a sprite and fills the train screen's list if empty; what is
 * already filled stays untouched when the page is enabled again.
 */
#include "content/scenes/TrainPictures.h"

#include "content/trains/TrainLook.h"
#include "content/trains/TrainThumbnail.h"
#include "menu/UpgradeMaster.h"
#include "platform/ui/Image.h"

void TrainPictures::OnEnable() {
    for (auto& [image, train] : images)
        if (image && !image->sprite) image->sprite = TrainThumbnail::For(train);
    if (master && master->trainModels.empty())
        for (int train = 0; train < static_cast<int>(TrainLook::Catalogue().size()); ++train)
            master->trainModels.push_back(TrainThumbnail::For(train));
}
