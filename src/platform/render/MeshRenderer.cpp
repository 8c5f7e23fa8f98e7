/*
 * Both helpers hang a new child with a mesh under a parent; the one for scenery builds on the
 * other, then marks the renderer static.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, Vec3 position) {
    Object& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

Object& AddScenery(Object& parent, std::string name, MeshPtr mesh, Vec3 position) {
    Object& scenery = AddPart(parent, std::move(name), std::move(mesh), position);
    scenery.Get<MeshRenderer>()->isStatic = true;
    return scenery;
}

}  // namespace engine
