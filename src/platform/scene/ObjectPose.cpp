#include "platform/scene/Object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat value) {
    localRotation = value;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkPoseStale();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    const Vec3 offset = worldPoint - Position();
    if (axes == glm::mat3(1)) return offset;
    // An object scaled to nothing has no inside; its origin is the only sensible answer.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * offset;
}

Mat4 Object::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

// Below a stale object everything is stale already, so moving a thing twice in a frame costs no second walk.
void Object::MarkPoseStale() {
    if (std::exchange(isPoseStale, true)) return;
    for (const auto& child : children) child->MarkPoseStale();
}

void Object::RefreshWorldMatrix() const {
    worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    isPoseStale = false;
}

}  // namespace engine
