#pragma once

namespace engine {
class Object;
}

namespace velmora {

class RollerCoaster;

// Makes the object a coaster whose carts follow the track of whichever skin it wears.
RollerCoaster& AddCoaster(engine::Object& lot);

}  // namespace velmora
