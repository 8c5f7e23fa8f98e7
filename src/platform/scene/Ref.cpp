/*
 * Keeps the anchor until the target and its last Ref have let go, so a Ref can outlive its target
 * and still test it.
 */
#include "platform/scene/Ref.h"

#include <stdexcept>

namespace engine {

Referable::~Referable() {
    Expire();
    Release(anchor);
}

void Referable::Release(Anchor* anchor) {
    if (--anchor->holders == 0) delete anchor;
}

void Referable::ThrowEmpty() {
    throw std::logic_error("followed a Ref that was never wired or whose target is destroyed");
}

}  // namespace engine
