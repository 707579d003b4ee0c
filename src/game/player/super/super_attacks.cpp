/*
 * Builds a player's table of supers from a fixed list of rows, one object for each row. CastSuper
 * holds what they share: Start plays the row's clip, Update lasts as long as that clip, and
 * helpers spawn objects, find living foes and read the caster's bonus. The subclasses differ in
 * Trigger, which the clip's event reaches through State_MC_Super. Sounds, templates and the laser
 * belong to that state, so the player must have it, as well as a Health.
 */
#include "engine/animation/animator.h"
#include "engine/net/network.h"
#include "game/core/achievement_ids.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/encounters/traps/damage_zone.h"
#include "game/encounters/traps/traps.h"
#include "game/enemies/standard/state_erc_stunned.h"
#include "game/player/super/state_mc_super.h"
#include "game/player/super/super_combo.h"
#include "game/player/super/super_projectiles.h"
#include "game/player_gear/camera/camera_follow.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

/// What tells one super from another, beside its effect.
struct SuperKind {
    SuperCombo::SUPER_TYPE type;
    // Receives the row itself, so the new super can copy its numbers and keep a reference to the
    // rest.
    std::shared_ptr<SuperCombo> (*make)(Object& player, const SuperKind& kind);
    int cost;
    int damage;
    /// The clip whose "Trigger" event fires it; empty for none.
    std::string_view animName;
    // Stays empty for the stun and the summons.
    std::vector<SuperShape> sequence = {};
    const char* summonName = "";
    int count = 0;
};

/// A super that lasts as long as its clip.
class CastSuper : public SuperCombo {
public:
    CastSuper(Object& caster, const SuperKind& kind) : SuperCombo(caster), kind(kind) {
        cost = kind.cost;
        damage = kind.damage;
        sequence = kind.sequence;
    }

    void Start(bool server) override {
        isServer = server;
        if (!kind.animName.empty()) player->Get<Animator>()->Play(kind.animName);
    }
    // Without a clip this is false on the first call, so the laser's state is popped at once and
    // the beam runs on its own timer.
    bool Update() override { return !kind.animName.empty() && player->Get<Animator>()->IsIn(kind.animName); }

protected:
    Health& CasterHealth() const { return *player->Get<Health>(); }
    State_MC_Super& StateSuper() const { return *player->Get<State_MC_Super>(); }
    // Read anew at each call, so a bonus gained between two casts counts for the second.
    int Bonus() const { return CasterHealth().comboBonusSuperDamages; }

    Ref<Object> SpawnForAll(const TemplateId& source, Vec3 offset = kZero) const {
        return Network::Current().Instantiate(source, player->Position() + offset, player->Rotation());
    }
    /// Has the damage zones of what was spawned spare the caster's side.
    Ref<DamageZoneTeamSetter> Enlist(const Object& spawned) const {
        // What was spawned may have no setter; the result is then absent and callers must test it
        // before use.
        const Ref<DamageZoneTeamSetter> setter = spawned.Get<DamageZoneTeamSetter>();
        if (setter) setter->teamId = CasterHealth().teamId;
        return setter;
    }
    // The list is complete before a caller hurts anyone, so a foe that dies in the caller's loop
    // can't disturb the search.
    static std::vector<Ref<Health>> LiveFoes() {
        std::vector<Ref<Health>> foes;
        for (const Ref<Object>& foe : FindAllWithTag(Utils::TAG_FOE)) {
            const Ref<Health> health = foe->Get<Health>();
            if (health && health->IsAlive()) foes.push_back(health);
        }
        return foes;
    }
    static void Smite(Health& foe, int amount) {
        // An area effect has no point of contact, so the foe's own position stands in for it.
        foe.TakeDamage({.amount = amount, .point = foe.Position(), .type = DamageType::SUPER});
    }

    const SuperKind& kind;
    bool isServer = false;
};

/// Sends a blade of light straight ahead. On purpose it fires only on the master client.
class Super_MC_Slash : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        // The flag comes from Start and begins as false, so a Trigger before the first Start does
        // nothing either.
        if (!isServer) return;
        const Ref<Object> slash = SpawnForAll(StateSuper().slashTemplate);
        StateSuper().PlayOnce(StateSuper().slashAudio);
        if (!slash) return;
        const Ref<DamageZoneTeamSetter> setter = Enlist(*slash);
        // Only the first zone gets the bonus. It is added to the new instance, so it doesn't build
        // up from cast to cast.
        if (setter && !setter->damageZones.empty()) setter->damageZones.front()->damageCount += Bonus();
    }
};

/// Hurts every foe around the fighter.
class Super_MC_Hearthquake : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        CameraFollow::ShakeMain();
        StateSuper().SendToAll<&State_MC_Super::RPCSpawnEarthquakeFX>(player->Position());
        StateSuper().PlayOnce(StateSuper().earthquakeAudio);
        // With the row's damage of 10 and a bonus of 5, a foe 9.9 units away loses 15, while one
        // at exactly 10 units is spared.
        for (const Ref<Health>& foe : LiveFoes())
            if (Distance(foe->Position(), player->Position()) < hitDistance) Smite(*foe, damage + Bonus());
    }

private:
    static constexpr float hitDistance = 10;
};

/// Sets two fire balls circling the fighter.
class Super_MC_MagicBalls : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        CameraFollow::ShakeMain();
        const Ref<Object> fireBallInstance = SpawnForAll("Super_FireBalls", kUp);
        if (!fireBallInstance) return;
        const Ref<Super_MagicBalls> balls = fireBallInstance->Get<Super_MagicBalls>();
        balls->SetSourceId(CasterHealth().ViewId());
        // The bonus goes to the balls and not to a zone, so the setter that Enlist returns isn't
        // needed here.
        balls->AddDamage(Bonus());
        Enlist(*fireBallInstance);
    }
};

/// The jet pack's beam, which burns on after the super state has been left.
class Super_MC_JetPack_Laser : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        const Ref<Object> laser = StateSuper().laser;
        if (!laser) return;
        // The beam is an object the fighter already has, switched on and off instead of spawned,
        // so nothing is destroyed afterwards.
        laser->SetActive(true);
        CameraFollow::ShakeMain();
        if (const Ref<Trap_Laser> beam = laser->GetBelow<Trap_Laser>()) beam->sourceId = CasterHealth().ViewId();
        // The delay runs on State_MC_Super and not on this object, which has no timer of its own.
        StateSuper().StopLaser(duration);
    }

private:
    static constexpr float duration = 3;
};

/// Stuns every foe, however far.
class Super_MC_Stun : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        CameraFollow::ShakeMain();
        StateSuper().SendToAll<&State_MC_Super::RPCSpawnSuperStunFX>(player->Position());
        StateSuper().PlayOnce(StateSuper().stunAudio);
        for (const Ref<Health>& foe : LiveFoes()) {
            // A foe that has no stunned state is passed over here but still takes the bonus damage
            // below.
            if (const Ref<State_ERC_Stunned> stunned = foe->Get<State_ERC_Stunned>()) stunned->Set();
            // The row's own damage is 0 and isn't used, so without a bonus the stun hurts nobody
            // and no empty hit is sent.
            if (Bonus() > 0) Smite(*foe, Bonus());
        }
    }
};

/// Calls cats that fight on the fighter's side.
class Super_MC_RangerInvocation : public CastSuper {
public:
    using CastSuper::CastSuper;

    void Trigger() override {
        CameraFollow::ShakeMain();
        PerEngine<Achievements>().Unlock(AchievementIds::superSummon);
        // A row with a count of 3 and a caster's bonus of 1 gives four cats. No offset is passed,
        // so they all appear at the fighter's position.
        for (int i = 0; i < kind.count + CasterHealth().summonBonusCount; ++i) SpawnForAll(kind.summonName);
    }
};

// Gives each class a plain function of the same signature, whose address fits the make field of a
// row.
template <class Super>
std::shared_ptr<SuperCombo> Make(Object& player, const SuperKind& kind) {
    return std::make_shared<Super>(player, kind);
}

const std::vector<SuperKind>& SuperKinds() {
    using enum SuperCombo::SUPER_TYPE;
    constexpr SuperShape O = SuperShape::CIRCLE;
    constexpr SuperShape X = SuperShape::CROSS;
    constexpr auto summon = Make<Super_MC_RangerInvocation>;
    // Built on the first call and then shared by all players, so a row must hold nothing that
    // belongs to one fighter. The supers keep references to these rows, which is why the list is
    // static and constant.
    static const std::vector<SuperKind> kinds{
        {SLASH, Make<Super_MC_Slash>, 3, 500, "Super_Slash_V", {X, O}},
        {HEARTHQUAKE, Make<Super_MC_Hearthquake>, 8, 10, "Super_Hearthquake", {O, X, X, O}},
        {MAGICBALLS, Make<Super_MC_MagicBalls>, 5, 3, "Winner", {O, X, X, O}},
        {JETPACK_LASER, Make<Super_MC_JetPack_Laser>, 3, 1, "", {O, X, X, O}},
        {STUN, Make<Super_MC_Stun>, 4, 0, "Winner"},
        {RANGER_INVOCATION, summon, 3, 1, "Winner", {}, "ranger_cat_lvl1_summon_MC", 3},
        {GUNNER_INVOCATION, summon, 5, 1, "Winner", {}, "gunner_cat_lvl1_summon_MC", 2},
        {MUSCLE_INVOCATION, summon, 5, 1, "Winner", {}, "ranger_cat_muscles_lvl1_summon_MC", 2},
        {MOUNTAIN_CAT_INVOCATION, summon, 5, 1, "Winner", {}, "mountain_cat_lvl1_summon_MC", 1},
        {NINJA_INVOCATION, summon, 5, 1, "Winner", {}, "blader_cat_lvl4_summon_MC", 2},
    };
    return kinds;
}

}  // namespace

SuperTable MakeSuperCombos(Object& player) {
    SuperTable supers;
    // Each player gets objects of its own, since a super remembers its caster. Types must be
    // unique in the list: a second row of the same type would replace the first.
    for (const SuperKind& kind : SuperKinds()) supers[kind.type] = kind.make(player, kind);
    return supers;
}

}  // namespace Tavrisk
