#pragma once
#include "platform/core/Component.h"

// Marks the root of the notched (hardcore) control layout.
class HardcoreControl : public platform::Component {};
