/*
 * Sets stations and reward; the header's defaults leave every condition off.
 */
#include "progress/Mission.h"

#include <utility>

Mission::Mission(std::string start, std::string end, int reward)
    : station_start(std::move(start)), station_finish(std::move(end)), reward(reward) {}
