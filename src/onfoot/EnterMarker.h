#pragma once
#include "platform/core/Component.h"

// Marks the cabin-entry pads beside the cab doors, so the scene can find them.
class EnterMarker : public platform::Component {};
