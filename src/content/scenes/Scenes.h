#pragma once

// Registers the game's scene builders with platform::SceneManager under the names the game loads
// them by. Call once at start-up, before the first scene loads.
void RegisterScenes();
