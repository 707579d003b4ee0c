// `State_MC_Slash`: what each stroke plays, and whom it hurts.
#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/player/blow_check.h"
#include "game/player/combos/state_mc_combo_classic.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/strikes.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {

/// One row of the stroke table.
struct Stroke {
    /// The side on which a stroke made on the run strikes.
    enum class Sweep { None, Left, Right };

    // The gesture that selects the row, also passed on with the sword's hits. `FindStroke` returns
    // the first match, so names and animations must stay unique in the table.
    std::string_view name;
    // Also the row's key between peers: only this string is sent, and the receiver looks the
    // stroke up by it.
    std::string_view animation;
    DamageType type;
    /// Null for no knock-back.
    float State_MC_Slash::* rejection;
    // A pointer to member, so the constant table can name a sound that is read from the fighter at
    // hand.
    SoundId State_MC_Slash::* sound;
    Sweep sweep = Sweep::None;
    bool charged = false;
};

namespace {

using Slash = State_MC_Slash;

// A stroke drawn to the right starts on the left, hence its clip's name.
constexpr std::array<Stroke, 5> kStrokes{{
    {"DiagonalRight", "Slash_L_w", DamageType::SWORD_RIGHT, &Slash::leftSlashRejectionFactor, &Slash::slashAudio2,
     Stroke::Sweep::Left},
    {"DiagonalLeft", "Slash_R_w", DamageType::SWORD_LEFT, &Slash::rightSlashRejectionFactor, &Slash::slashAudio1,
     Stroke::Sweep::Right},
    {"Vertical", "Slash_V_w", DamageType::SWORD_DOWN, nullptr, &Slash::slashAudio3},
    {"VerticalUp", "Slash_Thrust", DamageType::SWORD_UP, &Slash::thrustRejectionFactor, &Slash::slashAudio4},
    {"ChargedSlash", "Slash_Charged", DamageType::SWORD_UP, &Slash::thrustRejectionFactor, &Slash::slashAudio4,
     Stroke::Sweep::None, true},
}};

constexpr float kTrailDelay = 0.1f;
/// How far a charged stroke with no target carries the fighter.
constexpr float kChargedLunge = 2;
constexpr float kRunningReach = 1.8f;
// Added per point of the sword's range: a range of 3 gives 1.8 + 3 * 0.2 = 2.4, before the
// target's own `extraRange`.
constexpr float kReachPerRange = 0.2f;
// Degrees from the fighter's right. The two sweeps overlap in front and behind.
constexpr float kRightSweepEnd = 120;
constexpr float kLeftSweepStart = 60;

const Stroke* FindStroke(std::string_view Stroke::* column, std::string_view value) {
    const auto found = std::ranges::find(kStrokes, value, column);
    return found == kStrokes.end() ? nullptr : &*found;
}

// The distance includes height, but the angle is taken on the ground plane. Right is 0 degrees,
// straight ahead 90 and left 180, so a target at 90 is struck by either sweep and one at 150 only
// by the left one.
bool IsSwept(const Object& fighter, const Health& target, Stroke::Sweep sweep, float reach) {
    const Vec3 offset = target.Position() - fighter.Position();
    if (Length(offset) >= reach + target.extraRange) return false;
    const float angle = Angle(Flat(fighter.Right()), Flat(offset));
    return sweep == Stroke::Sweep::Right ? angle < kRightSweepEnd : angle >= kLeftSweepStart;
}

/// What this peer may hurt: the master's foes without a view, then the other teams' actors that it owns.
std::vector<Ref<Health>> OwnedTargets(const Health& attacker) {
    std::vector<Ref<Health>> targets;
    for (const Ref<Object>& foe : FindAllWithTag(Utils::TAG_FOE)) {
        const Ref<Health> target = foe->Get<Health>();
        if (target && !target->HasView() && target->IsAlive() && target->IsMine()) targets.push_back(target);
    }
    // These have a view, or belong to another team, and may be owned by any peer. The `IsMine`
    // test leaves each to its owner.
    for (const Ref<Health>& target : GameManager::GetEnemyHealths(attacker))
        if (target->IsMine()) targets.push_back(target);
    return targets;
}

}  // namespace

// Turns a recognised gesture into a stroke, a ground combo or the combo state. Without a sword
// nothing happens. With one, `OnSlash` is told of every gesture, even one that matches nothing
// here.
void State_MC_Slash::ProcessImageGesture(const std::string& gestureName) {
    const Ref<Sword> sword = CurrentSword();
    if (!sword) return;
    const Stroke* stroke = FindStroke(&Stroke::name, gestureName);
    const bool isGroundCombo = gestureName == "Slash360" || gestureName == "ComboSpin";
    // Written for every gesture, so the bonus of a charged stroke does not carry over to the next
    // one.
    sword->damageBonus = stroke && stroke->charged ? chargedSlashLevel : 0;
    // A faster sword shortens the pause: a duration of 0.6 at a speed factor of 1.5 gives 0.4.
    // "Combo" and unknown gestures leave the pause as it was.
    if (stroke || isGroundCombo) minTimeBeforeNextSlash = slashAnimDuration / sword->speedFactor;
    if (stroke) {
        PlayStroke(*stroke, *sword);
    } else if (isGroundCombo) {
        StartGroundCombo(gestureName == "Slash360" ? "Slash_360_Intro" : "Combo_Spin");
    } else if (gestureName == "Combo" && stateMachine->Has("State_MC_Combo")) {
        RestartTrail();
        stateMachine->Set("State_MC_Combo");
    }
    OnSlash(gestureName);
}

void State_MC_Slash::PlayStroke(const Stroke& stroke, Sword& sword) {
    // Comes first because it may turn the fighter, and both the free lunge and the knock-back
    // below are taken from `Forward()`.
    const bool engaged = FaceAndLunge(GetClosestObject(Utils::TAG_FOE, true), minSlashDistance);
    if (!engaged && stroke.charged) LungeTo(Position() + Forward() * kChargedLunge);
    const Vec3 knockBack = stroke.rejection ? Forward() * (this->*stroke.rejection) : kZero;
    LevelManager::Statics().usedSword = true;
    // On purpose before the sword is set: a running stroke deals the knock-back of the stroke before it.
    CmdPlaySlashAnim(std::string(stroke.animation), sword.speedFactor * PerkSpeed());
    RestartTrail();
    sword.effect = knockBack;
    sword.damageType = stroke.type;
    sword.gestureName = stroke.name;
    velocity += forwardSpeed;
    lastTime = Clock::Time();
}

void State_MC_Slash::StartGroundCombo(const std::string& intro) {
    // The cast is unchecked, so the state registered under this name must be a
    // `State_MC_ComboClassic`.
    auto* const combo = static_cast<State_MC_ComboClassic*>(stateMachine->Find("State_MC_ComboClassic").Pointer());
    if (!combo) return;
    RestartTrail();
    combo->comboIntro = intro;
    // A walk in progress is handed to the combo, so its destination is not lost. This is set
    // before `Set()`, as is the intro, to be in place when the state is entered.
    if (const Ref<State_MC_Move> walk = Get<State_MC_Move>(); walk && walk->HasDestination()) {
        combo->moveToPosition = true;
        combo->moveToPositionVector = walk->targetPos;
    }
    combo->Set();
}

// Stopping first ends the previous stroke's trail, so the new one begins on its own after the
// delay.
void State_MC_Slash::RestartTrail() {
    StopTrail();
    CallAfter<&State_MC_Slash::StartTrail>(kTrailDelay);
}

void State_MC_Slash::CmdPlaySlashAnim(const std::string& animation, float slashSpeed) {
    SendToAll<&State_MC_Slash::RpcPlaySlashAnim>(animation, slashSpeed);
}

// Runs on the peers that receive the stroke: it checks the speed, finds the row, then plays sound,
// flash and animation. A speed of 1.2 * 1.5 = 1.8 passes, while 0 or 6 is refused. An animation
// that is not in the table is dropped before anything plays.
void State_MC_Slash::RpcPlaySlashAnim(const std::string& animation, float speed) {
    // A sword's speed factor times the speed perk: well under this.
    constexpr float kMaxSlashSpeed = 5;
    if (!NetChecks::Accept(speed > 0 && NetChecks::InRange(speed, 0.0f, kMaxSlashSpeed), "a slash speed out of range"))
        return;
    const Stroke* stroke = FindStroke(&Stroke::animation, animation);
    if (!stroke || !animator) return;
    if (audioSource) audioSource->PlayClip(this->*stroke->sound);
    // Only the fighter's own player sees the white flash, and only for a charged stroke.
    const Ref<DamageImage> flash = stroke->charged && IsMine() ? DamageImage::Find() : nullptr;
    if (flash) flash->Flash(kWhite);

    const bool running = IsWalking();
    if (running) StrikeOnTheRun(*stroke);
    animator->SetFloat("SlashSpeed", speed);
    // On the run the "_blend" variant plays on layer 1, for example "Slash_L_w_blend"; standing,
    // the plain clip plays on layer 0.
    animator->Play(running ? animation + "_blend" : animation, running ? 1 : 0, 0);
}

// Deals the damage of a running stroke directly, by reach and angle. Every receiving peer comes
// here but hurts only the targets it owns, so a target is not struck once per peer. Strokes
// without a sweep, such as "Vertical", do nothing here.
void State_MC_Slash::StrikeOnTheRun(const Stroke& stroke) {
    const Ref<Sword> sword = CurrentSword();
    if (!sword || stroke.sweep == Stroke::Sweep::None) return;
    const float reach = kRunningReach + kReachPerRange * static_cast<float>(sword->range);
    for (const Ref<Health>& target : OwnedTargets(*health)) {
        if (!target || !IsSwept(Self(), *target, stroke.sweep, reach)) continue;
        // The cast drops the fraction, so a damage of 12.7 deals 12. The source id grows with each
        // target, which gives every blow of the same sweep its own id.
        target->TakeDamage({.amount = static_cast<int>(sword->damage),
                            .point = target->HasView() ? kZero : target->Position(),
                            .type = DamageType::SWORD,
                            .effect = sword->effect,
                            .sourceId = swordRunDmgId++});
    }
}

void State_MC_Slash::OnEnemyHit(int enemyNetId, const Hit& hit) {
    // The hit goes to all peers, and `SwordDamageEnemy` acts on the one that owns the enemy. The
    // gesture name travels as the extra last argument.
    if (IsCurrent()) RelayHit<&State_MC_Slash::SwordDamageEnemy>(enemyNetId, hit, CurrentSword()->gestureName);
}

void State_MC_Slash::OnDestructibleHit(const std::string& path, const Hit& hit) {
    // Props are struck only by a standing fighter. The hit is copied because the gesture name has
    // to be added to it.
    if (IsWalking()) return;
    Hit named = hit;
    named.info = CurrentSword()->gestureName;
    StrikeProp(path, named);
}

// The receiving end of `RelayHit`, so the parameters must keep the order in which it sends them,
// with the gesture name last. Peers that do not own the enemy stop at the null check, and the
// owner applies the hit only if it passes as a plausible stroke.
void State_MC_Slash::SwordDamageEnemy(int enemyNetId, int amount, Vec3 hitPoint, DamageType type, int hitID,
                                      Vec3 effect, int sourceId, const std::string& gestureName) {
    const Ref<Health> enemy = OwnedHealth(enemyNetId);
    if (!enemy) return;
    const Hit hit{amount, hitPoint, type, hitID, effect, sourceId, gestureName};
    if (IsPlausibleBlow(BlowKind::Stroke, *this, *enemy, hit)) enemy->TakeDamage(hit);
}

}  // namespace Tavrisk
