/*
 * Builds and rearranges the object tree and decides when its components wake and stop. Adopt links
 * a child in and Detach takes it out, and the other moves are made of these two. Adopting or
 * switching an object ends in RefreshActive, which compares the wanted state with the cached one,
 * spreads it down the subtree and then tells the components. Destruction is only queued here and
 * left to Stage.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

int objectCount = 0;

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

ObjectPtr Object::Make(std::string name) {
    return ObjectPtr(new Object(std::move(name)));
}

int Object::Count() {
    return objectCount;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    ObjectPtr child = Make(std::move(childName));
    child->localPosition = position;
    return Adopt(std::move(child));
}

Object& Object::Adopt(ObjectPtr child) {
    Object& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // The cached matrix was computed under the former parent. It must be dropped before
    // RefreshActive, whose callbacks may read the pose.
    adopted.MarkPoseStale();
    adopted.RefreshActive();
    return adopted;
}

// Needs a parent. The active flags stay as they were, so a move between two active parents puts no
// component to sleep; Adopt settles them for the new place.
ObjectPtr Object::Detach() {
    auto& siblings = parent->children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    ObjectPtr self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetParent(Object& newParent, bool keepWorldPose) {
    if (&newParent == parent) return;
    if (!parent) throw std::logic_error(name + " has no parent to leave: hand its ObjectPtr to Adopt");
    if (newParent.IsWithin(*this)) throw std::logic_error(name + " cannot become its own descendant");

    // World values are read while the old parent still counts, then expressed in the new one: a
    // world scale of 6 under a parent scaled by 2 becomes a local 3. A parent that is flat on some
    // axis leaves the local scale alone, as the division would give infinity or NaN.
    if (keepWorldPose) {
        const Vec3 scale = Scale();
        const Vec3 parentScale = newParent.Scale();
        localPosition = newParent.ToLocal(Position());
        localRotation = glm::normalize(glm::inverse(newParent.Rotation()) * Rotation());
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = scale / parentScale;
    }
    newParent.Adopt(Detach());
}

size_t Object::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<size_t>(std::ranges::find(parent->children, this, &ObjectPtr::get) - parent->children.begin());
}

void Object::SetSiblingIndex(size_t index) {
    if (!parent) return;
    Object& owner = *parent;
    ObjectPtr self = Detach();
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C,
    // and anything past the end means last.
    index = std::min(index, owner.children.size());
    owner.children.insert(owner.children.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent = &owner;
}

Object& Object::Top() {
    return parent && parent != &Stage::Root() ? parent->Top() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent && parent != &Stage::Root() ? parent->Path() + '/' + name : name;
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

// Flags settle over the whole subtree before any callback runs, since a callback may change the tree.
void Object::RefreshActive() {
    // Without a parent the answer is no, which keeps a tree under construction asleep.
    const bool value = activeSelf && parent && parent->active;
    if (value == active) return;

    std::vector<Component*> affected;
    SpreadActive(value, affected);
    if (value) {
        // Equal orders keep tree order, in which an object's components come before those of its
        // children.
        std::ranges::stable_sort(affected, {}, &Component::wakeOrder);
        for (Component* component : affected) component->WakeIfActive();
    }
    for (Component* component : affected) component->RefreshEnabled();
}

void Object::SpreadActive(bool value, std::vector<Component*>& affected) {
    active = value;
    for (const auto& component : components) {
        if (!value) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        // A child that is switched off itself is already inactive with all below it, so its
        // subtree is skipped.
        if (child->activeSelf) child->SpreadActive(value, affected);
    }
}

void Object::Destroy() {
    // Only the first call queues the object.
    if (!std::exchange(isDoomed, true)) Stage::DestroyAtEndOfFrame(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

Component& Object::Attach(Component* owned, std::source_location place) {
    // Takes ownership. The reference is to the component, not to its slot, so it survives a wake
    // callback that adds more components here.
    Component& component = *components.emplace_back(owned);
    component.object = this;
    component.addedAt = place;
    component.WakeIfActive();
    component.RefreshEnabled();
    return component;
}

void* Object::Search(Caster cast, Reach reach) const {
    for (const auto& component : components) {
        if (void* found = cast(component.get())) return found;
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return parent ? parent->Search(cast, reach) : nullptr;
    for (const auto& child : children) {
        if (!child->activeSelf && reach == Reach::ActiveChildren) continue;
        if (void* found = child->Search(cast, reach)) return found;
    }
    return nullptr;
}

std::vector<void*> Object::Collect(Caster cast, bool includeInactive) const {
    std::vector<void*> all;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components) {
            if (void* found = cast(component.get())) all.push_back(found);
        }
        for (const auto& child : object.children) {
            if (child->activeSelf || includeInactive) self(self, *child);
        }
    };
    visit(visit, *this);
    return all;
}

}  // namespace engine
