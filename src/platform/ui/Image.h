#pragma once
#include <memory>

#include "platform/math/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

// A picture (or a plain coloured rectangle when it has no sprite). A filled image shows only the
// part given by fillAmount: the bars of the upgrade screen, round countdowns.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fill_amount_; }
    void SetFillAmount(float amount) { fill_amount_ = Math::Clamp01(amount); }

private:
    float fill_amount_ = 1.0f;
};

}  // namespace platform
