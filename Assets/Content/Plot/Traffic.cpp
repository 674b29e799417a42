#include "Content/Plot/Traffic.h"

#include <array>
#include <cmath>

#include "Content/Plot/Scenery.h"
#include "Content/Plot/Town.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

/// Lanes lie this far either side of a street's middle: the side streets are 5 wide, the rear road 4, the avenue 6.
constexpr float kSideLane = 1.25f;
constexpr float kRearLane = 1;
constexpr float kAvenueLane = 1.5f;
constexpr int kTrucksPerRing = 3;

/// The four corners of a ring in the order it drives them, the rear road's leg running from the last to the first.
std::array<Vector3, 4> Corners(const Traffic::Ring& ring, float avenueZ) {
    const float front = avenueZ + ring.avenueLane;
    if (ring.clockwise)
        return {Vector3{ring.right, 0, ring.rear}, Vector3{ring.right, 0, front}, Vector3{ring.left, 0, front},
                Vector3{ring.left, 0, ring.rear}};
    return {Vector3{ring.left, 0, ring.rear}, Vector3{ring.left, 0, front}, Vector3{ring.right, 0, front},
            Vector3{ring.right, 0, ring.rear}};
}

/// One wheel's mesh for each side, shared by every truck.
const MeshPtr& WheelMesh(float side) {
    static const std::array<MeshPtr, 2> meshes = [] {
        std::array<MeshPtr, 2> made;
        for (int i = 0; i < 2; ++i) {
            Scenery wheel;
            Town::Wheel(wheel, {}, i == 0 ? -1.0f : 1.0f);
            made[static_cast<std::size_t>(i)] = wheel.Mesh();
        }
        return made;
    }();
    return meshes[side < 0 ? 0 : 1];
}

}  // namespace

float Traffic::Length(const Ring& ring, float avenueZ) {
    const float width = std::abs(ring.right - ring.left);
    const float depth = std::abs(ring.rear - avenueZ - ring.avenueLane);
    return 2 * (width + depth) - 8 * ring.turnRadius + 2 * kPi * ring.turnRadius;
}

Traffic::Pose Traffic::At(const Ring& ring, float avenueZ, float travelled) {
    const std::array<Vector3, 4> corners = Corners(ring, avenueZ);
    const float r = ring.turnRadius;
    const float arc = kPi / 2 * r;
    float left = std::fmod(travelled, Length(ring, avenueZ));
    if (left < 0) left += Length(ring, avenueZ);
    // Twice round the legs at most: rounding can leave a hair past the last one.
    for (std::size_t piece = 0; piece < 8; ++piece) {
        const std::size_t i = piece % 4;
        const Vector3 from = corners[(i + 3) % 4];
        const Vector3 corner = corners[i];
        const Vector3 next = corners[(i + 1) % 4];
        const Vector3 in = Normalized(corner - from);
        const Vector3 out = Normalized(next - corner);
        const float straight = engine::Length(corner - from) - 2 * r;
        Vector3 heading = in;
        Vector3 position;
        if (left <= straight) {
            position = from + in * (r + left);
        } else if (left <= straight + arc) {
            // A quarter circle from `r` before the corner to `r` after it.
            const float angle = (left - straight) / r;
            position = corner - in * r + out * r - out * (r * std::cos(angle)) + in * (r * std::sin(angle));
            heading = in * std::cos(angle) + out * std::sin(angle);
        } else {
            left -= straight + arc;
            continue;
        }
        return {position, Degrees(std::atan2(-heading.x, -heading.z))};
    }
    // Only a ring too small for its corners gets here.
    return {corners[3], 0};
}

Ref<Traffic> Traffic::Build(Ref<Object> parent, Vector3 at, float sideStreet, float rearRoad, Ref<Object> avenue) {
    const Ref<Object> holder = parent->AddChild("Traffic", at);
    const Ref<Traffic> traffic = holder->Add<Traffic>();
    traffic->avenue = avenue;
    // Keeping to the right, the clockwise ring takes the lanes nearer the plot and turns inside the other.
    traffic->rings = {
        {.left = -sideStreet + kSideLane,
         .right = sideStreet - kSideLane,
         .rear = rearRoad - kRearLane,
         .avenueLane = kAvenueLane,
         .turnRadius = 2.5f,
         .clockwise = true},
        {.left = -sideStreet - kSideLane,
         .right = sideStreet + kSideLane,
         .rear = rearRoad + kRearLane,
         .avenueLane = -kAvenueLane,
         .turnRadius = 4.5f,
         .clockwise = false},
    };
    const std::array<std::array<Color, 2>, 2 * kTrucksPerRing> looks = {{
        {palette::kShirtOrange, palette::kWhiteTrim},
        {palette::kShirtGreen, palette::kWallCream},
        {palette::kTruck, palette::kShirtOrange},
        {palette::kWarning, palette::kWallCream},
        {palette::kShirtBlue, palette::kWhiteTrim},
        {palette::kShirtGreen, palette::kShirtOrange},
    }};
    // Spread evenly round each ring; the second ring starts half a gap on, so that the two do not pass in step.
    const float avenueZ = holder->InverseTransformPoint(avenue->Position()).z;
    for (int i = 0; i < 2 * kTrucksPerRing; ++i) {
        const int ring = i % 2;
        const float gap = Length(traffic->rings[static_cast<std::size_t>(ring)], avenueZ) / kTrucksPerRing;
        traffic->drives.push_back({.ring = ring, .travelled = gap * (static_cast<float>(i / 2) + 0.5f * ring)});
        const auto& [cab, cargo] = looks[static_cast<std::size_t>(i)];
        const Ref<Object> truck = Town::TruckBody(cab, cargo).Place(holder, "Truck");
        for (const Vector3& at : Town::kTruckWheels) {
            const Ref<MeshRenderer> wheel =
                truck->AddChild("Wheel", at)->Add<MeshRenderer>(WheelMesh(at.x), Materials::Of(kWhite));
            // Under the body, whose shadow covers theirs.
            wheel->castShadows = false;
        }
    }
    traffic->Place();
    return traffic;
}

void Traffic::OnFrame() {
    const float step = kSpeed * Time::Delta();
    for (Drive& drive : drives) {
        drive.travelled += step;
        drive.wheels = std::fmod(drive.wheels + step / kWheelRadius, 2 * kPi);
    }
    Place();
}

void Traffic::Place() {
    const Ref<Object> holder = Owner();
    const float avenueZ = holder->InverseTransformPoint(avenue->Position()).z;
    const float before = placed_ ? avenueZ_ : avenueZ;
    // How much longer each side street's leg has grown.
    const float grown = before - avenueZ;
    avenueZ_ = avenueZ;
    placed_ = true;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        Drive& drive = drives[i];
        const Ring& ring = rings[static_cast<std::size_t>(drive.ring)];
        if (grown != 0) {
            // The legs run: the rear road, a side street down from it, the avenue, the other side street back up.
            drive.travelled = std::fmod(drive.travelled, Length(ring, before));
            const float r = ring.turnRadius;
            const float arc = kPi / 2 * r;
            const float width = std::abs(ring.right - ring.left) - 2 * r;
            const float firstSide = std::abs(ring.rear - before - ring.avenueLane) - 2 * r;
            const float downTheSide = width + arc + firstSide;
            if (drive.travelled > downTheSide + 2 * arc + width)
                drive.travelled += 2 * grown;
            else if (drive.travelled > downTheSide)
                drive.travelled += grown;
        }
        // Kept within one lap, so that the distance never grows past what a float holds to the centimetre.
        drive.travelled = std::fmod(drive.travelled, Length(ring, avenueZ));
        const Pose pose = At(ring, avenueZ, drive.travelled);
        const Ref<Object> truck = holder->ChildAt(static_cast<int>(i));
        truck->SetLocalPosition(pose.position);
        truck->SetLocalEulerAngles({0, pose.heading, 0});
        // Rolling forwards, towards −z, turns the wheels' tops that way.
        const Quaternion spin = Quaternion::Euler(-Degrees(drive.wheels), 0, 0);
        for (int w = 0; w < truck->ChildCount(); ++w) truck->ChildAt(w)->SetLocalRotation(spin);
    }
}

}  // namespace content
