#pragma once

// Placeholder record of an earned achievement; no rule awards one yet, so it carries nothing.
struct Achivment {};
