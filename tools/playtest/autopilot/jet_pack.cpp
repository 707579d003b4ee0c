// Jet-pack runs: one finger lines the fighter up with the flyers and takes it out of the way of their shots.
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/core/health.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/player/jet_pack/state_mc_jet_pack_idle.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

/// Metres a frame: a brisk thumb.
constexpr float kTopSpeed = 0.3f;
/// From this far behind a flyer even the shortest guns reach it.
constexpr float kFiringDistance = 9;
constexpr float kBulletSpeed = 30;
constexpr float kSafeGap = 1.5f;
/// Seconds ahead for which shots are followed.
constexpr float kForesight = 0.7f;

/// The flyer nearest to escaping, or absent.
Ref<Health> MostUrgentFlyer(float backEdge) {
    Ref<Health> urgent;
    for (const Ref<Object>& foe : FindAllWithTag("Foe")) {
        const Ref<Health> flyer = foe->Get<Health>();
        if (!flyer || !flyer->IsAlive() || foe->Position().z < backEdge) continue;
        if (!urgent || foe->Position().z < urgent->Position().z) urgent = flyer;
    }
    return urgent;
}

Vec3 FiringPosition(const State_MC_JetPack_Idle& flight) {
    const Vec3 origin = flight.referencePoint->Position();
    Vec3 place = origin + kForward * 3.0f;
    if (const Ref<Health> flyer = MostUrgentFlyer(origin.z)) {
        const float flightTime = std::abs(flyer->Position().z - flight.Position().z) / kBulletSpeed;
        place = flyer->Position() + flyer->Get<NavAgent>()->Velocity() * flightTime - kForward * kFiringDistance;
    }
    return place;
}

/// How badly the shots in the air would graze a fighter that stayed at `place`.
float Danger(Vec3 place, const std::vector<Ref<E_Projectile>>& shots) {
    float danger = 0;
    for (const Ref<E_Projectile>& shot : shots) {
        const Vec3 velocity = Flat(shot->Get<Body>()->velocity);
        const Vec3 offset = Flat(place - shot->Position());
        const float nearest =
            Clamp(glm::dot(offset, velocity) / std::max(SquaredLength(velocity), 1.0f), 0, kForesight);
        danger += std::max(0.0f, kSafeGap - Length(offset - velocity * nearest));
    }
    return danger;
}

/// This frame's move.
Vec3 BestStep(const State_MC_JetPack_Idle& flight) {
    constexpr int kDirections = 12;
    constexpr float kDangerWeight = 20;
    // Being in line matters more than being in range.
    constexpr Vec3 kAxisWeights{1, 0, 0.4f};
    std::vector<Ref<E_Projectile>> shots;
    for (const auto& [id, shot] : E_Projectile::Statics().bulletsFired)
        if (shot && shot->targetPlayer && shot->Get<Body>()) shots.push_back(shot);

    const Vec3 at = flight.Position();
    const Vec3 origin = flight.referencePoint->Position();
    const Vec3 goal = FiringPosition(flight);
    const auto inBox = [&](Vec3 place) {
        return glm::clamp(place, origin - kRight * flight.maxX, origin + Vec3{flight.maxX, 0, flight.maxZ});
    };
    std::vector<Vec3> places{MoveTowards(at, inBox(goal), kTopSpeed), at};
    for (int i = 0; i < kDirections; ++i)
        places.push_back(
            inBox(at + AroundAxis(kUp, 360.0f * static_cast<float>(i) / kDirections) * kForward * kTopSpeed));
    const auto cost = [&](Vec3 place) {
        return Length((place - goal) * kAxisWeights) + kDangerWeight * Danger(place, shots);
    };
    return std::ranges::min(places, {}, cost) - at;
}

void Fly(Pilot& pilot) {
    constexpr Vec2 kHome{0.45f, 0.5f};
    constexpr float kThumbReach = 0.3f;
    const Ref<State_MC_JetPack_Idle> flight =
        Pilot::Fighter() ? Pilot::Fighter()->Get<State_MC_JetPack_Idle>() : nullptr;
    if (!flight || !flight->referencePoint || !flight->health->IsAlive()) return;
    const Vec2 screen = Camera::Main()->WorldToScreen(Camera::Main()->ViewportToWorld(kOne));
    Vec2 thumb = kHome;
    const int finger = pilot.touch.Press(thumb);
    pilot.Step();
    // The thumb lifts when it runs out of room, and comes down again in the middle.
    while (flight && flight->health->IsAlive() && glm::distance(thumb, kHome) < kThumbReach) {
        const Vec3 step = BestStep(*flight);
        thumb += Vec2{step.z, -step.x} / flight->moveSpeed / screen;
        pilot.touch.Move(finger, thumb);
        pilot.Step();
    }
    pilot.touch.Release(finger);
}

const RegisterReflex flying(Urgency::SetPiece, Fly);

}  // namespace
}  // namespace Tavrisk
