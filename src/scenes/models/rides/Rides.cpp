/*
 * Gathers the rides' listings while the program starts and turns them into skins on request. Each
 * constructor stores a uid and a callback, and nothing is registered until RegisterRideModels
 * sorts the list and runs the callbacks. The list is kept, so this can be repeated.
 */
#include "scenes/models/rides/Rides.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "scenes/models/RideModel.h"

namespace velmora {
namespace {

struct Entry {
    std::string uid;
    std::function<void()> registerSkins;
};

// Filled by static initialisers in any order, so it is made on first use.
std::vector<Entry>& Listings() {
    static std::vector<Entry> listings;
    return listings;
}

}  // namespace

namespace rides {

Listing::Listing(std::string uid, Model model, Model picture) {
    // The lambda needs its own copy, because uid is moved into the entry before the captures are
    // made.
    const std::string prefix = uid;
    Listings().push_back({std::move(uid), [prefix, model, picture = picture ? picture : model] {
                              for (const Look look : {Look::Classic, Look::Themed}) {
                                  RegisterSkin(fmt::format("{}{:02}", prefix, static_cast<int>(look)),
                                               std::bind_front(model, look), std::bind_front(picture, look));
                              }
                          }});
}

Listing::Listing(std::string uid, engine::ObjectPtr (*model)()) {
    const std::string skin = uid + "00";
    Listings().push_back({std::move(uid), [skin, model] { RegisterSkin(skin, model); }});
}

Listing::Listing(std::string uid, void (*registerMore)()) {
    Listings().push_back({std::move(uid), registerMore});
}

}  // namespace rides

void RegisterRideModels() {
    // Sorting makes the result independent of the order of static initialisation across files.
    std::ranges::stable_sort(Listings(), {}, &Entry::uid);
    for (const Entry& entry : Listings()) entry.registerSkins();
}

}  // namespace velmora
