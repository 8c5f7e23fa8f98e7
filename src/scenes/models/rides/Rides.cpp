#include "scenes/models/rides/Rides.h"

#include "platform/storage/Assets.h"
#include "scenes/models/RideModel.h"

namespace velmora {
namespace {

using namespace rides;

struct Ride {
    std::string_view uid;
    engine::ObjectPtr (*model)(Look);
    engine::ObjectPtr (*picture)(Look) = model;
};

constexpr Ride kRides[]{
    {"ST00", PlaneRide},    {"ST01", DropTower},     {"ST02", FerrisWheel}, {"ST03", Coaster, CoasterWithTrain},
    {"ST04", SkySwinger},   {"ST05", FortuneTeller}, {"ST06", BungeeJump},  {"ST07", Carousel},
    {"ST08", SwingingShip}, {"ST09", Teacups},       {"ST10", BumperCars},  {"ST11", HauntedHouse},
    {"ST12", LogFlume},     {"ST13", Rockets},       {"ST14", Balloons},
};

}  // namespace

void RegisterRideModels() {
    for (const Ride& ride : kRides) {
        for (const Look look : {Look::Classic, Look::Themed}) {
            RegisterSkin(fmt::format("{}{:02}", ride.uid, static_cast<int>(look)), std::bind_front(ride.model, look),
                         std::bind_front(ride.picture, look));
        }
    }
    engine::Assets::Register("CART_ST0300", [] { return CoasterCart(Look::Classic); });
    engine::Assets::Register("CART_ST0301", [] { return CoasterCart(Look::Themed); });
    RegisterSkin("ST1600", Fountain);
    RegisterSkin("ST1700", Garden);
}

}  // namespace velmora
