#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class IAPContent;

// One row of small tiles in a shop section: the tiles placed in it, at most three, in the order they came.
class IAPContentRow : public engine::Component {
public:
    std::vector<engine::Ref<IAPContent>>& IAPContents() { return iapContents; }
    const std::vector<engine::Ref<IAPContent>>& IAPContents() const { return iapContents; }

private:
    std::vector<engine::Ref<IAPContent>> iapContents;
};

}  // namespace velmora
