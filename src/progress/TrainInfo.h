#pragma once
#include <map>
#include <string>

#include "progress/UpgradeType.h"

// One train of the catalogue. Only the upgrade levels and `bought` are saved; the rest always comes from
// the catalogue, so a changed price or name reaches every player.
struct TrainInfo {
    // Engine and Brakes are factors on the nominal top speed and brake force; Capacity is what the shop
    // shows as the train's base capacity.
    std::map<UpgradeType, float> base_val;
    // Bought level per type, kept equal to the level of the matching upgrade track.
    std::map<UpgradeType, int> upgrade_level;
    int price = 0;
    bool bought = false;
    std::string trainName;

    TrainInfo();
    TrainInfo(float speed, float brakes, float capa, std::string name);

    // "{0},{1},{2},{3}": the Engine, Brakes and Capacity levels, then bought as "True" or "False".
    std::string SaveInStr() const;
    // Reads the SaveInStr form: exactly four comma-separated fields, three integers and true or false
    // in any letter case, each with surrounding white space allowed. Returns false and leaves the train
    // as it was when the text is not in that form, so a damaged entry never half-applies.
    bool LoadFromStr(const std::string& str);
};
