#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class Component;
class Object;

// A tree that is not in the scene yet. It is asleep: no callback runs, so it can be wired in any order.
using ObjectPtr = std::unique_ptr<Object>;

// A function that builds a tree. Instantiating calls it again; nothing is cloned.
using Template = std::function<ObjectPtr()>;

// A node of the one tree that holds both the park and the UI. It owns its children and its components; everybody
// else holds a Ref. Components wake when their object first becomes active in the scene.
class Object final : public Referable {
public:
    static ObjectPtr Make(std::string name);
    ~Object() override;

    std::string name;
    std::string tag;

    // The tree

    Object* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children.at(index); }
    // Do not add, move or reorder this object's children while walking them.
    const std::vector<ObjectPtr>& Children() const { return children; }

    Object& AddChild(std::string childName, Vec3 position = {});
    // Takes the tree with its local pose as it is, and wakes it if this object is active in the scene.
    Object& Adopt(ObjectPtr child);
    void SetParent(Object& newParent, bool keepWorldPose = true);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    // The ancestor that stands directly in the scene.
    Object& Top();
    bool IsWithin(const Object& ancestor) const;
    std::string Path() const;
    // The first descendant of that name, depth first, active or not.
    Object* FindChild(std::string_view childName) const;

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    // True when it is in the scene and it and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    // Both take effect at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return isDoomed; }

    // Components

    // On an object that is active in the scene the component wakes before this returns. Where it is added is the
    // place named when the component finds a field of its own unwired.
    template <class T>
    T& Add(std::source_location place = std::source_location::current()) {
        return AddAt<T>(place);
    }
    template <class T, class First, class... Args>
    T& Add(First&& first, Args&&... args) {
        return AddAt<T>({}, std::forward<First>(first), std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T& AddAt(std::source_location place, Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...), place));
    }
    template <class T>
    T* Get() const {
        return static_cast<T*>(Search(&Cast<T>, Reach::Self));
    }
    template <class T>
    T& GetOrAdd(std::source_location place = std::source_location::current()) {
        T* found = Get<T>();
        return found ? *found : AddAt<T>(place);
    }
    // These three look at this object first.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(Search(&Cast<T>, Reach::Parents));
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(&Cast<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (void* found : Collect(&Cast<T>, includeInactive)) all.push_back(static_cast<T*>(found));
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pose. Under a screen canvas the world position is in screen pixels, y up.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const {
        if (isPoseStale) RefreshWorldMatrix();
        return worldMatrix;
    }

    // Objects that exist now, asleep or in the scene.
    static int Count();

private:
    friend class Stage;

    enum class Reach { Self, Parents, ActiveChildren, AllChildren };
    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    explicit Object(std::string name);

    Component& Attach(Component* owned, std::source_location place);
    ObjectPtr Detach();
    void* Search(Caster cast, Reach reach) const;
    std::vector<void*> Collect(Caster cast, bool includeInactive) const;
    void RefreshActive();
    void SpreadActive(bool value, std::vector<Component*>& affected);
    void MarkPoseStale();
    void RefreshWorldMatrix() const;

    Object* parent = nullptr;
    std::vector<ObjectPtr> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool isPoseStale = true;

    bool activeSelf = true;
    bool active = false;
    bool isDoomed = false;
    bool outlivesScene = false;
};

inline Object& Instantiate(const Template& make, Object& parent) {
    return parent.Adopt(make());
}

// Instantiates a template whose root carries a T.
template <class T>
T& Instantiate(const Template& make, Object& parent) {
    return *Ref<T>(Instantiate(make, parent).template Get<T>());
}

}  // namespace engine
