#include "game/player/blow_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/net/net_view.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/meta/items/item_carriers.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

/// How far the stream's picture of two fighters may be from where they stood when the blow landed: a third of a
/// second of walking for each, the tick that the stream skips, and the peers' delay.
constexpr float kDelayMargin = 3;
/// From the fighter's centre to the centre of what the longest sword's trigger touches.
constexpr float kBladeReach = 3;
/// From the fighter's centre to the centre of what its dash's contact sphere touches.
constexpr float kDashContact = 1.5f;
/// From the fighter's centre to its gun's barrel.
constexpr float kBarrelReach = 1.5f;
/// A super's object appears at its caster, or one unit above it.
constexpr float kCastReach = 1.5f;
/// The sword button's second level: a stroke deals three times the sword's damage.
constexpr int kMostChargeLevel = 2;
/// Rounding of a knock-back that was a forward vector times a factor.
constexpr float kKnockBackSlack = 1.01f;
/// Farther than any point that a shot aims at.
constexpr float kFarthestAim = 10000;

/// The names that a sword stroke carries as its damage info.
constexpr std::array<std::string_view, 12> kStrokeNames{"",           "DiagonalRight", "DiagonalLeft",    "Vertical",
                                                        "VerticalUp", "ChargedSlash",  "Combo",           "Slash360",
                                                        "ComboSpin",  "Finisher",      "Slash_360_Intro", "Combo_Spin"};

/// How far one kind of blow reaches, and how hard it can be.
struct BlowRule {
    BlowKind kind;
    /// From the fighter's centre to its target's. Strokes and combos lunge at a target within
    /// `SwordState::kLungeReach`, which the blade does not outreach; the dash adds its own length to this.
    float reach;
    /// Multiplies the sword's damage: a stroke and the finisher may carry a charge, the combos never do.
    int chargeFactor;
    bool (*fitsType)(DamageType);
};

bool IsSwordType(DamageType type) { return Hit{.type = type}.IsSword(); }
bool IsFinisherType(DamageType type) { return type == DamageType::FINISHER; }
bool IsDashType(DamageType type) { return type == DamageType::DASH; }

constexpr std::array kRules{
    BlowRule{BlowKind::Stroke, SwordState::kLungeReach, kMostChargeLevel + 1, &IsSwordType},
    BlowRule{BlowKind::AerialCombo, SwordState::kLungeReach, 1, &IsSwordType},
    BlowRule{BlowKind::GroundCombo, SwordState::kLungeReach, 1, &IsSwordType},
    BlowRule{BlowKind::Finisher, kBladeReach, kMostChargeLevel + 1, &IsFinisherType},
    BlowRule{BlowKind::Dash, kDashContact, 0, &IsDashType},
};

const BlowRule& RuleOf(BlowKind kind) { return *std::ranges::find(kRules, kind, &BlowRule::kind); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The most that the fighter's items can add to `stat`. Perks that lower it are left out, so that the sum stays an
/// upper bound however the owner's set-up rounds and clamps.
int MostBonus(const PlayerInventory& inventory, PerkStat stat, bool braceletOnly = false) {
    int sum = 0;
    const std::array<const PerkCarrier*, 4> items{inventory.gunAI.Pointer(), inventory.swordAI.Pointer(),
                                                  inventory.maskAI.Pointer(), inventory.braceletAI.Pointer()};
    for (const PerkCarrier* item : items) {
        if (!item || (braceletOnly && item != inventory.braceletAI.Pointer())) continue;
        for (const WeaponPerk& perk : item->Perks()) sum += std::max(0, perk.Bonus(stat));
    }
    return sum;
}

/// The most that one blow of this kind deals, from the fighter's loadout as this peer knows it. The bonuses that
/// the receivers add themselves are not in it.
int MostDamage(const BlowRule& rule, const Object& fighter) {
    const Ref<PlayerInventory> inventory = fighter.Get<PlayerInventory>();
    if (!inventory) return 0;
    if (rule.kind == BlowKind::Dash) {
        const Ref<State_MC_Dash> dash = fighter.Get<State_MC_Dash>();
        return dash ? dash->damage + MostBonus(*inventory, PerkStat::DashDamage, true) : 0;
    }
    const Ref<Sword> sword = inventory->swordAI;
    if (!sword) return 0;
    const int perSwing =
        std::max(1, static_cast<int>(sword->damage + static_cast<float>(MostBonus(*inventory, PerkStat::Sword))));
    return rule.chargeFactor * perSwing;
}

float Reach(const BlowRule& rule, const Object& fighter) {
    float reach = rule.reach + kDelayMargin;
    if (const Ref<State_MC_Dash> dash = fighter.Get<State_MC_Dash>(); dash && rule.kind == BlowKind::Dash)
        reach += dash->maxDashDistance;
    return reach;
}

float MostKnockBack(const Object& fighter) {
    const Ref<State_MC_Slash> slash = fighter.Get<State_MC_Slash>();
    if (!slash) return 0;
    return kKnockBackSlack *
           std::max({std::abs(slash->leftSlashRejectionFactor), std::abs(slash->rightSlashRejectionFactor),
                     std::abs(slash->thrustRejectionFactor)});
}

/// The reason why no honest game sends it, or "" when one could have.
std::string_view Fault(const BlowRule& rule, const NetComponent& through, const Health& target, const Hit& hit) {
    const Object& fighter = through.Self();
    const Ref<NetView> view = through.View();
    if (!view || view->Owner() != NetComponent::Sender()) return "a blow through a fighter that is not the sender's";
    if (&target.Self() == &fighter) return "a fighter's blow on itself";
    const Ref<Health> health = fighter.Get<Health>();
    if (!health || !health->IsAlive() || health->isDead) return "a blow of a dead fighter";
    if (hit.sourceId != view->Id()) return "a blow that names another attacker";
    if (!rule.fitsType(hit.type)) return "a blow of another kind";
    if (hit.amount < 0 || hit.amount > MostDamage(rule, fighter)) return "a blow stronger than the fighter's loadout";
    if (!IsFinite(hit.point) || !IsFinite(hit.effect)) return "a blow with a number that is not finite";
    if (Length(hit.effect) > MostKnockBack(fighter) && rule.kind != BlowKind::Dash)
        return "a knock-back stronger than any stroke's";
    if (rule.kind == BlowKind::Dash && Length(hit.effect) > 0) return "a dash with a knock-back";
    const float reach = Reach(rule, fighter);
    if (Distance(fighter.Position(), target.Position()) > reach) return "a blow from out of reach";
    if (rule.kind != BlowKind::Dash && Distance(hit.point, target.Position()) > reach)
        return "a blow that lands away from its target";
    if (rule.kind == BlowKind::Stroke && std::ranges::find(kStrokeNames, hit.info) == kStrokeNames.end())
        return "a stroke with a name that no stroke has";
    return "";
}

}  // namespace

bool IsPlausibleBlow(BlowKind kind, const NetComponent& through, const Health& target, const Hit& hit) {
    if (!NetComponent::FromAnotherPeer()) return true;
    const std::string_view fault = Fault(RuleOf(kind), through, target, hit);
    if (fault.empty()) return true;
    NetComponent::RefuseCall(fault);
    return false;
}

bool IsPlausibleShot(const NetComponent& through, Vec3 start, Vec3 direction, Vec3 barrel) {
    if (!NetComponent::FromAnotherPeer()) return true;
    const Object& fighter = through.Self();
    const Ref<NetView> view = through.View();
    const Ref<Health> health = fighter.Get<Health>();
    std::string_view fault;
    if (!view || view->Owner() != NetComponent::Sender())
        fault = "a shot of a fighter that is not the sender's";
    else if (!health || !health->IsAlive() || health->isDead)
        fault = "a shot of a dead fighter";
    else if (!IsFinite(start) || !IsFinite(direction) || !IsFinite(barrel) || Length(direction) > kFarthestAim)
        fault = "a shot with a number out of range";
    else if (Distance(start, fighter.Position()) > kDelayMargin ||
             Distance(barrel, fighter.Position()) > kBarrelReach + kDelayMargin)
        fault = "a shot from where the fighter is not";
    if (fault.empty()) return true;
    NetComponent::RefuseCall(fault);
    return false;
}

bool IsPlausibleCast(const Object& spawned) {
    const Ref<NetView> view = spawned.Get<NetView>();
    if (!view || view->IsMine() || !view->IsSpawned()) return true;
    for (const auto& [id, fighter] : GameManager::Statics().playerHealths) {
        if (!fighter || !fighter->IsAlive() || fighter->isDead || !fighter->HasView()) continue;
        if (fighter->View()->Owner() != view->Owner()) continue;
        if (Distance(fighter->Position(), spawned.Position()) <= kCastReach + kDelayMargin) return true;
    }
    LogWarning("Disarmed a {} of player {}: no living fighter of theirs cast it", spawned.Name(), view->Owner());
    return false;
}

bool IsPlausibleHurt(int amount, Vec3 effect) {
    if (!NetComponent::FromAnotherPeer()) return true;
    if (amount >= 0 && amount <= Hit::kMostAmount && IsFinite(effect) && Length(effect) <= Hit::kMostKnockBack)
        return true;
    NetComponent::RefuseCall("a hit with a number out of range");
    return false;
}

}  // namespace Tavrisk
