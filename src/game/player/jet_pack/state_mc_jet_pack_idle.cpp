/*
 * Flies the fighter with the jet pack: the gun fires forward by itself while a one-finger drag
 * moves the fighter inside a box. LoadFromInventory supplies the gun, and firing also waits for
 * startFiring, with StartFiring scheduled from OnInit. On the owner each update fires, then
 * steers, then clamps, so the frame's drag cannot leave the fighter outside the box when a
 * reference point exists.
 */
#include "game/player/jet_pack/state_mc_jet_pack_idle.h"

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/meta/perks/perk.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/input/input_helper.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_MC_JetPack_Idle> types;

constexpr float kHoldFire = 1;
constexpr float kProjectileBoost = 1.5f;
constexpr float kPerkDragFactor = 2;
constexpr float kBankFade = 0.3f;

}  // namespace

void State_MC_JetPack_Idle::Describe(Type<State_MC_JetPack_Idle>& type) {
    using T = State_MC_JetPack_Idle;
    type.Base<State>()
        .Fields<&T::moveSpeed, &T::maxX, &T::maxZ, &T::barrel0, &T::barrel1, &T::barrel2, &T::weaponType, &T::laser>()
        .Operations<&T::StartFiring>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void State_MC_JetPack_Idle::OnInit() {
    referencePoint = FindWithTag("JetPackReference");
    AllowEach({"State_MC_Hit", "State_MC_Death", "State_MC_Super_Charge"});
    CallAfter<&State_MC_JetPack_Idle::StartFiring>(kHoldFire);
}

void State_MC_JetPack_Idle::LoadFromInventory() {
    const Ref<PlayerInventory> items = Get<PlayerInventory>();
    Utils::SetActive(items->sword, false);
    // A new sword brings this call too, and must not speed the same gun up twice.
    if (gun == items->gunAI) return;
    // The boost is written into the gun itself, so a projectileSpeed of 20 stays at 30 from here
    // on.
    gun = items->gunAI;
    if (gun) gun->projectileSpeed *= kProjectileBoost;
}

void State_MC_JetPack_Idle::OnUpdate() {
    // This keeps the joystick and the buttons hidden.
    CameraFollow::Statics().playingCinematic = true;
    if (!IsMine()) return;
    if (!GameManager::Statics().playingSpecialEvent && gun && startFiring && !(laser && laser->IsActive())) Fire();
    Steer();
    if (referencePoint) KeepInBox();
}

void State_MC_JetPack_Idle::Fire() {
    // Refreshed before each attempt, so the gun follows the perk as it starts and runs out.
    gun->speedFactor = PerkSpeed();
    if (weaponType == WeaponType::SINGLE)
        FireFrom(barrel0, false);
    else if (FireFrom(barrel1, false))
        FireFrom(barrel2, true);
}

bool State_MC_JetPack_Idle::FireFrom(Ref<Object> barrel, bool force) {
    if (!barrel) return false;
    gun->OverrideBarrel(barrel->Position(), barrel->Rotation());
    // The counter rises with each attempt, even when the gun does not fire, so ids may have gaps
    // but this state does not reuse one.
    return gun->Fire({.startPos = barrel->Position(),
                      .dirToShoot = Forward(),
                      .force = force,
                      .muzzleOn = false,
                      .ownerView = View(),
                      .projectileId = fmt::format("bullet_{}_{}", ViewId(), bulletIdCount++)});
}

void State_MC_JetPack_Idle::Steer() {
    const Touches touches = InputHelper::GetTouches();
    // With no finger or several, the last point is forgotten. Otherwise the return to one finger
    // would count the gap between two touches as a drag and make the fighter jump.
    if (touches.size() != 1) return prevPosition.reset();
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Moved && prevPosition) Drag(touch.position - *prevPosition);
    prevPosition = touch.position;
    if (touch.IsOver()) animator->CrossFade("Idle_w", kBankFade);
}

void State_MC_JetPack_Idle::Drag(Vec2 pixels) {
    const Ref<SpeedPerk> perk = Get<SpeedPerk>();
    // Dragging up moves towards -x and dragging right towards +z: (10, -5) pixels at moveSpeed
    // 0.01 move (0.05, 0, 0.1). Frame time is left out because the pixels are already a distance
    // covered.
    Self().Move(Vec3{-pixels.y, 0, pixels.x} * (moveSpeed * (perk && perk->started ? kPerkDragFactor : 1)));
    if (pixels.y != 0) animator->CrossFade(pixels.y > 0 ? "AnJetPackEditor_Left" : "AnJetPackEditor_Right", kBankFade);
}

void State_MC_JetPack_Idle::KeepInBox() {
    const Vec3 origin = referencePoint->Position();
    const Vec3 at = Position();
    // The box reaches both ways in x but only forward in z, and height is left alone: an origin x
    // of 5 with maxX 3 allows 2 to 8.
    Self().SetPosition({Clamp(at.x, origin.x - maxX, origin.x + maxX), at.y, Clamp(at.z, origin.z, origin.z + maxZ)});
}

}  // namespace Tavrisk
