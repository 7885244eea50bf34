#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// The achievement pop-up; it is this component's own object. It holds the run while it is up; the run
// outcome takes it down again.
class AchievUnlocked : public platform::Component {
public:
    platform::Ref<platform::Image> img;
    platform::Ref<platform::Text> level_label;
    platform::Ref<platform::Text> description_label;
    platform::Ref<platform::Text> name_label;

    // One earned while another is up waits for the close of that one.
    void Show(std::shared_ptr<const platform::Sprite> sprite, int level, const std::string& description,
              const std::string& name);
    // Bound to the pop-up's tap: the next waiting one, or the run goes on - unless it was already held
    // (by the win panel) when the pop-up came, which the close must not undo.
    void Close();
    bool Waiting() const { return !pending_.empty(); }

    void OnDisable() override;

private:
    struct Entry {
        std::shared_ptr<const platform::Sprite> sprite;
        int level;
        std::string description;
        std::string name;
    };
    void Display(Entry entry);

    std::deque<Entry> pending_;
    bool resume_on_close_ = false;
};
