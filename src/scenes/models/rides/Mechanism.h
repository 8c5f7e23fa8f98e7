#pragma once

#include <span>

#include "platform/motion/Easing.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/RideModel.h"
#include "scenes/models/rides/Props.h"

// What the moving halves of the rides share: vehicles, seating, and the shapes of a run over its time t, 0 to 1.
namespace velmora::rides {

using Parts = std::vector<Object*>;

// A vehicle that faces +z. Its shell is drawn white and takes each copy's colour; its trim keeps its own.
struct Vehicle {
    MeshPtr shell{};
    MeshPtr trim{};
    Livery livery = kBrights;

    Object& AddTo(Object& parent, int number, Vec3 position = {}) const;
};

struct Seat {
    Vec3 position;
    float yaw = 0;
};

// Places evenly round the hub, the first on its +x. On each, +x points outwards and +z the way that Turn goes.
Parts AddSpokes(Object& hub, int count, float radius);
// One copy on each mount.
Parts AddVehicles(const Parts& mounts, const Vehicle& vehicle, Vec3 position = {});
// Gives every vehicle these seats, in an order that spreads a few riders evenly over the ride.
void AddSeats(RideModel& ride, const Parts& vehicles, const std::vector<Seat>& seats);
// Seats in a circle, looking inwards or outwards.
std::vector<Seat> SeatsAround(int count, float radius, float y, bool faceInwards);
// Water that is thrown up for as long as the model is shown.
Object& AddSpray(Object& parent, Vec3 position, float speed, float spread, float rate);

// From 0 to 1 at a steady pace, with a gentle start and stop.
float Cruise(float t);
// 1 for most of a run, rising from 0 and sinking back to it.
float Aloft(float t);
// Whole turns about y, at a cruise.
Quat Turn(float t, int turns);

// A closed line through some points, walked by the fraction of its length.
class Circuit {
public:
    Circuit(const Points& through, int steps);

    const Points& Line() const { return line; }  // evenly spaced; ends on its first point
    Vec3 At(float fraction) const;
    Vec3 DirectionAt(float fraction) const;
    void Place(Object& vehicle, float fraction) const;

private:
    Points line;
};

}  // namespace velmora::rides
