/*
 * Logs two comparisons of the objects t1 and t2, both of which must be set before either method is
 * called.
 */
#include "network/tools/PrintDist.h"

#include "network/tools/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"

void PrintDist::PrintDistance() {
    platform::Log::Info(NumberText(platform::Math::Distance(t1->position(), t2->position())));
}

void PrintDist::CheckMesh() {
    // Both objects need a mesh filter, since its mesh is read directly.
    const platform::Ref<platform::MeshFilter> a = t1->GetComponent<platform::MeshFilter>();
    const platform::Ref<platform::MeshFilter> b = t2->GetComponent<platform::MeshFilter>();
    platform::Log::Info(a->mesh == b->mesh ? "True" : "False");
}
