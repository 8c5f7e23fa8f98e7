#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Mesh.h"

namespace engine {

// Shows a mesh at its object. Every field may change at any time.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, Color tint = kWhite) : mesh(std::move(mesh)), tint(tint) {}

    MeshPtr mesh;
    Color tint;
    bool castsShadow = true;
    // Scenery, merged with its neighbours: it costs no draw call and its shadow is free. Switching or moving it
    // merges that neighbourhood again, so leave this off for whatever does so all the time.
    bool isStatic = false;
    // Blended by the alpha of its colours and tint; never merged, and casts no shadow. A tint's alpha implies it.
    bool transparent = false;
    bool unlit = false;

    bool IsTransparent() const { return transparent || tint.a < 1; }
    Mesh::Instance AsInstance() const { return {GetObject().WorldMatrix(), Pack(tint), unlit ? 1.0f : 0.0f}; }
};

// A soft dark spot on the ground at its object. For crowds, whose true shadows would draw each of them twice.
class BlobShadow : public Listed<BlobShadow> {
public:
    explicit BlobShadow(float radius = 0.5f) : radius(radius) {}

    float radius;
};

// A new child of `parent` that shows the mesh: a part that will move, or scenery that will not.
Object& AddPart(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {});
Object& AddScenery(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {});

}  // namespace engine
