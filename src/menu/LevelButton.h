#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A mission button of the menu. Its mission is its place among its siblings (the first is mission 1),
// taken each time it is shown. Child 1 (an image) and child 2 (a text) show only on an open button.
class LevelButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    // The lock picture.
    platform::Ref<platform::Image> block_image;
    platform::Ref<platform::Text> label;
    // Scene data that nothing reads.
    bool opened = false;
    int line = 0;
    // Mission number.
    int id = 0;

    void OnEnable() override;
    void Open();

    int shownLine() const { return curLine; }

private:
    void ShowOpenLook(bool shown);

    // CurrentLine when the button was last shown.
    int curLine = 0;
};
