/*
 * Holds the parts that rides are assembled from: placing vehicles and seats, a water spray, timing
 * curves, and a closed track. Vehicles are hung on mounts, which AddSpokes can supply, and the
 * pointers returned go on to AddSeats and to a ride's animation. Cruise and Aloft turn run time
 * into progress and height, and Circuit turns progress into a position and heading.
 */
#include "scenes/models/rides/Mechanism.h"

#include "platform/render/Particles.h"

namespace velmora::rides {
namespace {

// 0, then the one opposite, then the two between them, and so on.
std::vector<int> SpreadOrder(int count) {
    std::vector<int> order{0};
    for (int slices = 2; std::ssize(order) < count; slices *= 2) {
        for (int slice = 1; slice < slices; slice += 2) {
            const int index = slice * count / slices;
            if (std::ranges::find(order, index) == order.end()) order.push_back(index);
        }
    }
    return order;
}

}  // namespace

Object& Vehicle::AddTo(Object& parent, int number, Vec3 position) const {
    Object& vehicle = parent.AddChild("vehicle", position);
    if (shell) vehicle.Add<MeshRenderer>(shell, Nth(livery, number));
    if (trim) AddPart(vehicle, "trim", trim);
    return vehicle;
}

Parts AddSpokes(Object& hub, int count, float radius) {
    Parts spokes;
    for (int i = 0; i < count; ++i) {
        Object& spoke = hub.AddChild("spoke");
        // The spoke only turns and its mount only moves outwards, so whatever hangs on the mount
        // inherits the heading.
        spoke.SetLocalRotation(AngleAxis(360.0f * i / count, kUp));
        spokes.push_back(&spoke.AddChild("mount", {radius, 0, 0}));
    }
    return spokes;
}

Parts AddVehicles(const Parts& mounts, const Vehicle& vehicle, Vec3 position) {
    Parts vehicles;
    for (int i = 0; i < std::ssize(mounts); ++i) vehicles.push_back(&vehicle.AddTo(*mounts[i], i, position));
    return vehicles;
}

void AddSeats(RideModel& ride, const Parts& vehicles, const std::vector<Seat>& seats) {
    const std::vector<int> order = SpreadOrder(static_cast<int>(vehicles.size()));
    // Seats are the outer loop, so each vehicle gets its first rider before any gets a second.
    for (const Seat& seat : seats) {
        for (const int index : order) ride.AddSeat(*vehicles[index], seat.position, seat.yaw);
    }
}

std::vector<Seat> SeatsAround(int count, float radius, float y, bool faceInwards) {
    std::vector<Seat> seats;
    for (const int index : SpreadOrder(count)) {
        const float degrees = 180 + 360.0f * index / count;
        seats.push_back({Polar(degrees, radius, y), faceInwards ? degrees + 180 : degrees});
    }
    return seats;
}

Object& AddSpray(Object& parent, Vec3 position, float speed, float spread, float rate) {
    constexpr float kGravity = 9;
    Object& spray = parent.AddChild("spray", position);
    spray.Add<Particles>(ParticleStyle{.loops = true,
                                       .playsOnEnable = true,
                                       .rate = rate,
                                       .spread = spread,
                                       .speed = {speed * 0.85f, speed},
                                       .life = 2.5f * speed / kGravity,
                                       .gravity = kGravity,
                                       .size = {0.14f, 0.28f},
                                       .colors = {kWhite, kSky, kWater},
                                       .fadeFrom = 0.8f,
                                       .trail = 0.04f});
    return spray;
}

float Cruise(float t) {
    constexpr float kRamp = 0.18f;
    // The second half mirrors the first. Distance is t * t / (2 * kRamp) while speeding up, then t
    // - kRamp / 2; both give 0.09 at 0.18. Dividing by 0.82 makes the halves meet at exactly 0.5.
    if (t > 0.5f) return 1 - Cruise(1 - t);
    return (t < kRamp ? t * t / (2 * kRamp) : t - kRamp / 2) / (1 - kRamp);
}

float Aloft(float t) {
    return ease::InOut(ease::Phase(std::min(t, 1 - t), 0, 0.25f));
}

Quat Turn(float t, int turns) {
    return AngleAxis(-360 * turns * Cruise(t), kUp);
}

Circuit::Circuit(const Points& through, int steps) {
    const ObjectPtr holder = Object::Make("circuit");
    // The path belongs to the temporary holder, so its points are copied out here. The remainder
    // sends the last step back to distance 0, which closes the line exactly; steps must not be 0.
    const auto& path = holder->Add<BezierPath>(BezierPath::Smooth(through, true));
    for (int i = 0; i <= steps; ++i) line.push_back(path.PointAt(path.Length() * (i % steps) / steps));
}

Vec3 Circuit::At(float fraction) const {
    const float step = glm::fract(fraction) * (line.size() - 1);
    // Rounding can make the wrapped fraction come out as 1, for a tiny negative input for
    // instance. The limit keeps before + 1 within the line.
    const size_t before = std::min(static_cast<size_t>(step), line.size() - 2);
    return glm::mix(line[before], line[before + 1], step - before);
}

Vec3 Circuit::DirectionAt(float fraction) const {
    // Looking about one step to either side blends the headings of neighbouring segments, so a
    // vehicle does not snap round at each point.
    const float step = 1.0f / line.size();
    return glm::normalize(At(fraction + step) - At(fraction - step));
}

void Circuit::Place(Object& vehicle, float fraction) const {
    vehicle.SetLocalPosition(At(fraction));
    vehicle.SetLocalRotation(LookRotation(DirectionAt(fraction)));
}

}  // namespace velmora::rides
