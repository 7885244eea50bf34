#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

// Editor helper for measuring a template: the distance between two objects and whether they show the
// same mesh.
class PrintDist : public platform::Component {
public:
    platform::Ref<platform::Transform> t1;
    platform::Ref<platform::Transform> t2;
    // A direction in t1's frame for the debug ray; the engine has no debug-line view yet, so nothing
    // draws it.
    platform::Vector3 local_dir{0.0f};

    // Logs the world distance between t1 and t2.
    void PrintDistance();
    // Logs "True" when the mesh filters of both objects hold the same mesh, else "False".
    void CheckMesh();
};
