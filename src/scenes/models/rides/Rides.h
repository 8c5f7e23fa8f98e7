#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace velmora {

// Makes every ride's skins known as templates and as card pictures. Nothing is built until it is shown.
void RegisterRideModels();

namespace rides {

// Each ride comes as it was built, and with other vehicles and scenery on the same mechanism.
enum class Look { Classic, Themed };

// A model file lists its ride itself, at namespace scope, and no other file names it:
//
//     const Listing kTeacups{"ST09", Teacups};
//
// The two looks become the skins "<uid>00" and "<uid>01". Listings are gathered as the program starts and registered,
// in the order of their uids, each time RegisterRideModels runs: the assets are forgotten at every shutdown.
class Listing {
public:
    using Model = engine::ObjectPtr (*)(Look);

    // `picture` stands in for a model that is not complete by itself.
    Listing(std::string uid, Model model, Model picture = nullptr);
    // A structure with one look, its first skin.
    Listing(std::string uid, engine::ObjectPtr (*model)());
    // Whatever else a file's skins need, such as the coaster's carts.
    Listing(std::string uid, void (*registerMore)());
};

}  // namespace rides
}  // namespace velmora
