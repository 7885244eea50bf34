/*
 * Compares the wanted rain state with the current one every frame and switches only on a change;
 * with no open-air scenery set, it stays dry.
 */
#include "ambience/RainShelter.h"

#include "driving/MainTrain.h"

void RainShelter::LateUpdate() {
    if (!rain) return;
    const bool under_sky = open_air && open_air->activeInHierarchy() && !(train && train->in_tunnel);
    if (rain->enabled() != under_sky) rain->SetEnabled(under_sky);
}
