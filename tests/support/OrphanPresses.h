#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

// Presses every button under `root`, shown or not, inside the same per-callback catch the event
// system puts round a tap, and returns the path of each button whose press did not log a missing
// `target_type` naming that button. Panels call this after their handler is destroyed: every press
// must then end in that error line, never in a call through the destroyed handler.
std::vector<std::string> PressesNotReportingMissing(platform::GameObject& root,
                                                    const std::string& target_type);
