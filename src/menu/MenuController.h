#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class LevelButton;

// The main menu's controller: loads the saved progress, shows the coin balance and makes the run
// choice (line, mission or free ride, control layout) before the driving scene starts. Which panel a
// button opens is the scene's wiring; the operations here are what the buttons are bound to.
class MenuController : public platform::Component {
public:
    // What one menu leaves for the next scene of the run, held by the run's world.
    struct Flags {
        explicit Flags(platform::World&) {}
        bool first_time_in_menu = true;
        bool load_upgrade = false;
    };
    // Cleared by every menu; nothing reads it.
    static constexpr platform::WorldField<Flags, &Flags::first_time_in_menu> first_time_in_menu{};
    // Set by a run that leaves for the upgrade screen; the scene opens on that screen and the
    // controller clears it on creation.
    static constexpr platform::WorldField<Flags, &Flags::load_upgrade> load_upgrade{};

    // The menu's panels. The operations switch only Line (hidden), Upgrades and Loading (shown).
    platform::Ref<platform::GameObject> StartPanel;
    platform::Ref<platform::GameObject> Mode;
    platform::Ref<platform::GameObject> Line;
    platform::Ref<platform::GameObject> Level;
    platform::Ref<platform::GameObject> Upgrades;
    platform::Ref<platform::GameObject> Loading;
    platform::Ref<platform::GameObject> SelectTrain;
    std::vector<platform::Ref<LevelButton>> level_buttons;
    // Scene data that no operation uses.
    platform::Ref<platform::GameObject> warning;
    bool openAllLevels = false;
    // Erases the whole settings store each time a menu is created (a tester's switch).
    bool ReservAll = false;
    // Every text of the menu that shows the coin balance.
    std::vector<platform::Ref<platform::Text>> goldObjects;
    // The store page opened by FreeGames.
    std::string URL;
    // Pages of line buttons, one shown at a time.
    std::vector<platform::Ref<platform::GameObject>> line_groups;
    // Mission pictures of lines 1 to 4; scene data that no operation uses.
    std::vector<std::shared_ptr<const platform::Sprite>> missionUsaSprites;
    std::vector<std::shared_ptr<const platform::Sprite>> missionEngSprites;
    std::vector<std::shared_ptr<const platform::Sprite>> missionJapSprites;
    std::vector<std::shared_ptr<const platform::Sprite>> missionFourSprites;

    void Awake() override;

    // Every coin text shows the balance; also called by the rewards after they pay out.
    void GoldUpgrade();
    void SetLine(int line_number);
    // Chooses the sender's mission; loads nothing by itself.
    void LoadLevel(LevelButton& sender);
    // Free ride on `line`; the mission table stays as it is.
    void LoadFreeRide(int line);
    // Shows the loading panel and replaces this scene by "Game", loaded in the background.
    void LoadGame();
    void NextLines(platform::Button& sender);
    void PrevLines(platform::Button& sender);
    void FreeGames();
    // The control layout of the next runs: 1 arcade, anything else hardcore.
    void ChooseSetting(int i);
    // Erases the store; the progress in memory stays and is written back at the next save.
    void Clear();

    int shownLinePage() const { return line_id; }

private:
    int line_id = 0;
};
