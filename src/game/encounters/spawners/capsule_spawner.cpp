/*
 * Brings one enemy down in a capsule, in three phases that `OnFrame` picks by `crashed` and
 * `readyToSpawn`: fly, open, done. The master alone makes the passenger and hangs it on the hook,
 * while the flight, crash and door are played from local frame time. `Release` ends the opening by
 * unhooking the enemy and starting its jump.
 */
#include "game/encounters/spawners/capsule_spawner.h"

#include "engine/navigation/nav_agent.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/core/utils.h"
#include "game/enemies/standard/arrival_states.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<CapsuleSpawner> types;

constexpr float kCrashDistance = 0.2f;
constexpr float kDebrisRate = 10;
constexpr float kDoorRate = 4;
constexpr float kOpenDoorScale = 0.1f;
constexpr Vec3 kFacingTheDoor{0, 180, 0};

}  // namespace

void CapsuleSpawner::Describe(Type<CapsuleSpawner>& type) {
    using T = CapsuleSpawner;
    type.Fields<&T::speed, &T::timeBeforeStopFlame, &T::shakeIntensity, &T::capsule, &T::capsuleDoor>()
        .Fields<&T::enemyTemplate, &T::flameFXTemplate, &T::explosionFXTemplate, &T::reactorTransform>()
        .Fields<&T::hookTransform, &T::targetTransform, &T::bricks, &T::spawnTransform, &T::crashed,
                &T::readyToSpawn>();
}

void CapsuleSpawner::Launch(const TemplateId& capsuleTemplate, Vec3 position, const TemplateId& passenger,
                            Ref<EnemyWave> wave) {
    const Ref<Object> made = capsuleTemplate ? Network::Current().Instantiate(capsuleTemplate, position) : nullptr;
    const Ref<CapsuleSpawner> spawner = made ? made->Get<CapsuleSpawner>() : nullptr;
    if (!spawner) return;
    // `Board` reads both during `OnStart`, so they have to be in place before the capsule starts.
    spawner->enemyTemplate = passenger;
    spawner->wave = wave;
}

void CapsuleSpawner::OnStart() {
    if (reactorTransform) {
        const Pose pose = reactorTransform->WorldPose();
        const Ref<Object> effect = Instantiate(
            flameFXTemplate, {.position = pose.position, .rotation = pose.rotation, .parent = reactorTransform});
        if (effect) flameFXParticleSystem = effect->Get<ParticleSystem>();
    }
    if (!targetTransform) targetTransform = Self();
    if (IsMasterClient() && enemyTemplate && hookTransform) Board();
}

void CapsuleSpawner::Board() {
    enemy = Network::Current().Instantiate(enemyTemplate, hookTransform->Position(), hookTransform->Rotation());
    if (!enemy) return;
    // State, collider and agent would each move the enemy or let it be touched, so all three are
    // put to rest before it is hung up.
    if (const Ref<StateMachine> machine = enemy->Get<StateMachine>()) machine->Set("State_E_Locked");
    if (const Ref<Collider> collider = enemy->Get<CapsuleCollider>()) collider->SetEnabled(false);
    if (const Ref<NavAgent> agent = enemy->Get<NavAgent>()) agent->SetEnabled(false);
    enemy->SetParent(hookTransform);
    // Its agent may already have snapped it to the ground.
    enemy->SetLocalPosition(kZero);
    enemy->SetLocalRotation(FromEuler(kFacingTheDoor));
    if (const Ref<Health> health = enemy->Get<Health>()) health->wave = wave;
}

void CapsuleSpawner::OnFrame() {
    if (!crashed)
        Fly();
    else if (!readyToSpawn)
        Open();
}

void CapsuleSpawner::Fly() {
    if (!capsule) return Crash();
    const Vec3 target = targetTransform->Position();
    // Covers a share of the remaining way, so the capsule slows as it nears: at speed 1 and 0.02 s
    // a frame, 10 m becomes 9.8, then 9.604. It would hardly ever arrive exactly, hence
    // `kCrashDistance`.
    capsule->SetPosition(Lerp(capsule->Position(), target, speed * Clock::Delta()));
    if (Distance(capsule->Position(), target) < kCrashDistance) Crash();
}

void CapsuleSpawner::Crash() {
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->Play();
    Instantiate(explosionFXTemplate, Position(), Rotation());
    Utils::SetActive(bricks, true);
    CameraFollow::ShakeMain(shakeIntensity);
    // `Open` counts from here, so the wait for the flame starts at the crash.
    crashTime = 0;
    crashed = true;
}

void CapsuleSpawner::Open() {
    if (bricks) bricks->SetPosition(Lerp(bricks->Position(), Position(), kDebrisRate * Clock::Delta()));
    crashTime += Clock::Delta();
    // The debris moves from the first frame after the crash; flame and door wait until this time
    // has passed.
    if (crashTime <= timeBeforeStopFlame) return;
    if (flameFXParticleSystem) flameFXParticleSystem->Stop();
    if (capsuleDoor) {
        Vec3 scale = capsuleDoor->LocalScale();
        // Shrinks the door by a share of its width: at 0.02 s a frame a scale of 1 becomes 0.92,
        // then 0.846, and falls below 0.1 on the 28th frame. Without a door the enemy is released
        // at once.
        scale.x = Lerp(scale.x, 0, kDoorRate * Clock::Delta());
        capsuleDoor->SetLocalScale(scale);
        if (scale.x >= kOpenDoorScale) return;
    }
    readyToSpawn = true;
    Release();
}

void CapsuleSpawner::Release() {
    // Empty on peers other than the master, since only `Board` fills it.
    if (!enemy) return;
    enemy->Unparent();
    const Ref<State_E_Enter_Jump> jump = enemy->Get<State_E_Enter_Jump>();
    if (!jump) return;
    // Given before `Set` starts the jump, so that the state knows its landing place from the
    // beginning.
    jump->endTransform = spawnTransform;
    jump->Set();
}

}  // namespace Tavrisk
