/*
 * Turns hits on the mecha into lost health, an effect and a number, and plays out its destruction
 * once no health is left. TakeDamage keeps the knock-back in impactEffect, which the hit state
 * spends as one push when it is entered. On entry, the explosion runs on the owner's device:
 * ForceExplode asks for the pilot's ejection, sends MakeDamage to the peers and starts the
 * sinking, which OnFrame then carries out.
 */
#include "game/player_gear/mecha/mecha_damage.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/net/net_view.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/encounters/area_damage.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/mecha/mecha_interactible.h"

namespace Tavrisk {
namespace {

const Register<State_Mecha_Hit, State_Mecha_Explode> types;

constexpr Color kPilotedNumber{1, 0, 0, 1};
constexpr float kWreckLife = 4;
constexpr float kBlastLife = 3;
constexpr float kDeathFade = 0.2f;
constexpr float kShakeDistance = 8;

}  // namespace

void State_Mecha_Hit::Describe(Type<State_Mecha_Hit>& type) {
    using T = State_Mecha_Hit;
    type.Base<DamageIntake>()
        .Fields<&T::allowGun, &T::allowDash, &T::allowSword, &T::allowSuper, &T::allowSelfHit, &T::hitClip>()
        .OwnerRemotes<&T::RpcDisplayDamage>();
}

void State_Mecha_Hit::OnInit() {
    Listen();
    // HIT allows itself, so a mecha still reeling from one hit can be hurt by the next.
    AllowEach({MechaStateId::HIT, MechaStateId::EXPLODE});
}

bool State_Mecha_Hit::Counts(HitKind kind) const {
    switch (kind) {
        case HitKind::Gun: return allowGun;
        case HitKind::Dash: return allowDash;
        case HitKind::Blast: return allowSuper;
        case HitKind::Blade: return allowSword;
    }
    // A kind outside the four costs no health, though TakeDamage still shows its effect and
    // number.
    return false;
}

void State_Mecha_Hit::TakeDamage(const Hit& hit) {
    const Ref<Object> pilot = Get<Mecha_Interactible>()->pilot;
    const bool byPilot = pilot && hit.sourceId == pilot->Get<NetView>()->Id();
    // A refused hit returns before anything is stored, so the last attacker and knock-back stay as
    // they were.
    if ((byPilot && !allowSelfHit) || !Admits(hit)) return;
    sourceId = hit.sourceId;
    const HitKind kind = KindOf(hit);
    if (Counts(kind)) {
        CreditCombo(hit);
        LowerHealth(hit.amount);
    }
    ShowEffect(kind == HitKind::Blast ? swordHitFX : EffectOf(kind), EffectPoint(hit));
    const Color color = pilot ? kPilotedNumber : Health::textColorDamage;
    SendToAll<&State_Mecha_Hit::RpcDisplayDamage>(Position(), hit.amount, Utils::GetArrayFromColor(color));
    PlayOneShot(hitClip);
    BlinkWhite();
    impactEffect = hit.effect;
}

void State_Mecha_Hit::RpcDisplayDamage(Vec3 pos, int amt, const std::vector<float>& colorArr) {
    // An array that gives no colour back drops the number on this peer.
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    if (const Ref<HUDManager> hud = HUDManager::Find(); hud && color) hud->DisplayDamage(pos, amt, *color, false);
}

void State_Mecha_Explode::Describe(Type<State_Mecha_Explode>& type) {
    using T = State_Mecha_Explode;
    type.Base<MechaState>()
        .Fields<&T::deathClip, &T::destroyFX, &T::toDestroy, &T::damagesToEnemy, &T::hitDistance>()
        .Fields<&T::sinkSpeed, &T::sinkTimeout, &T::dead>()
        .Operations<&T::ForceExplode>()
        .OwnerRemotes<&T::MakeDamage>();
}

void State_Mecha_Explode::OnEnter() {
    if (IsMine()) ForceExplode();
}

void State_Mecha_Explode::ForceExplode() {
    // Both OnEnter and the exposed operation lead here; without this flag a second call would send
    // a second blast.
    if (dead) return;
    // The seated pilot hangs below the mecha in the scene, so it has to be out before the wreck is
    // destroyed.
    mecha->Exit();
    dead = true;
    if (const Ref<Renderer> look = GetBelow<Renderer>()) look->SetEnabled(false);
    // A trigger no longer blocks what walks into it.
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->isTrigger = true;
    PlayClip(deathClip);
    DropPickups();
    CameraFollow::ShakeMain();
    SendToAll<&State_Mecha_Explode::MakeDamage>(Position());
    EnableAgent(false);
    isSinking = true;
    Self().DestroyAfter(kWreckLife);
}

void State_Mecha_Explode::MakeDamage(Vec3 /*position*/) {
    // Only the mecha's owner blows it up.
    if (!mecha->SentByOwnerOfMecha()) return;
    Utils::SpawnEffect(destroyFX, Position(), Rotation(), kBlastLife);
    if (const Ref<NavObstacle> obstacle = Get<NavObstacle>()) obstacle->SetEnabled(false);
    for (const Ref<Object>& part : toDestroy)
        if (part) part->Destroy();
    CrossFadeBoth("Death", kDeathFade);
    HurtSurroundings();
    const Ref<Object> player = GameManager::LocalPlayerObject();
    if (player && Distance(player->Position(), Position()) <= kShakeDistance) CameraFollow::ShakeMain();
}

// Two passes, since the damage type differs: living foes take it as SUPER and players as GUN, with
// the same radius and amount.
void State_Mecha_Explode::HurtSurroundings() const {
    const auto isFoe = [](const Health& target) { return target.Self().HasTag(Utils::TAG_FOE) && target.IsAlive(); };
    const auto isPlayer = [](const Health& target) { return target.isPlayer; };
    DamageArea({.center = Position(), .radius = hitDistance, .accepts = isFoe},
               {.amount = damagesToEnemy, .type = DamageType::SUPER});
    DamageArea({.center = Position(), .radius = hitDistance, .props = false, .accepts = isPlayer},
               {.amount = damagesToEnemy, .type = DamageType::GUN});
}

void State_Mecha_Explode::OnFrame() {
    if (!isSinking) return;
    sinkTimeout -= Clock::Delta();
    // With the defaults the countdown takes 1 of the wreck's 4 seconds, and the remaining 3 at 2.5
    // a second lower it by about 7.5 units.
    if (sinkTimeout <= 0) Self().Move(-Self().Up() * (sinkSpeed * Clock::Delta()));
}

}  // namespace Tavrisk
