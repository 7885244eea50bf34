/*
 * Folds canvas groups into one effect. Opacities multiply and the two flags are and-ed, so no
 * group can undo what another one blocks, and EffectAt may start at the object and climb.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace platform {

CanvasGroup::Effect CanvasGroup::Effect::Under(const CanvasGroup& group) const {
    return {alpha * Math::Clamp01(group.alpha), interactable && group.interactable,
            blocksRaycasts && group.blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject* object) {
    Effect effect;
    for (const GameObject* o = object; o; o = o->ParentObject())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled()) effect = effect.Under(*group);
    return effect;
}

}  // namespace platform
