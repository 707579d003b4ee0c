#include "engine/content/builder.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_graph.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud/status_bar.h"
#include "game/core/hud_manager.h"
#include "game/core/time_manager.h"
#include "game/encounters/allies/ally_states.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/enemies/gunners/bomber_states.h"
#include "game/enemies/props/state_bd_hit.h"
#include "game/enemies/shared/aim_state.h"
#include "game/enemies/shared/melee_attack_state.h"
#include "game/enemies/standard/arrival_states.h"
#include "game/enemies/swordsman/sword_attacks.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/golems/challenge_interactible.h"
#include "game/levels/golems/challenge_zone.h"
#include "game/levels/pickups/collectible.h"
#include "game/meta/items/item_carriers.h"
#include "game/player/jet_pack/state_mc_jet_pack_idle.h"
#include "game/player/state_mc_idle.h"
#include "game/player/super/state_mc_super_charge.h"
#include "game/player/super/super_hud.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/camera/clear_sight.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"
#include "playtest/content_rules.h"

// What the game's code takes for granted about the objects that templates and scenes build: the fighter, the cats and
// the camera that follows them, weapons, pickups, talkers, golems, the mecha, and what every level scene holds.
namespace Tavrisk {
namespace {

/// The fighter walks up to what it is sent to; from farther away than this, a switch or a block is out of its reach.
constexpr float kLongestFighterStop = 0.4F;
/// The fighter's health in a fresh save, before any bracelet or upgrade.
constexpr int kFreshFighterHealth = 3;
/// In metres, as the aiming states come.
constexpr float kDefaultAimReach = 3;
/// Seconds that a grenade lies on the ground before it goes off.
constexpr float kLyingBombFuse = 2;
constexpr const char* kFighter = "fighter";
/// A level with a mecha plays a fighter whose template says so: it can pilot, and is not revived.
constexpr std::string_view kPilotMark = "_Pilot";
/// In metres.
constexpr float kThinnestWall = 0.4F;
/// The team of the fighter on its own peer, and of whoever fights beside it.
constexpr int kFightersTeam = 1;
/// In degrees.
constexpr float kLeastTurn = 0.01F;

class ObjectExaminer : public RuleBook {
public:
    using RuleBook::RuleBook;

    void Examine(const Object& root) {
        for (const Ref<Health>& health : root.GetAllBelow<Health>(true)) ExamineActor(health->Self());
        // The fighter's health switches them on once the local player exists, and a level only sees them on then.
        for (const Ref<CameraFollow>& follow : root.GetAllBelow<CameraFollow>(true)) ExpectOff(*follow, "CameraFollow");
        for (const Ref<ClearSight>& sight : root.GetAllBelow<ClearSight>(true)) ExpectOff(*sight, "ClearSight");
        // The menus' managers of fades and pop-ups are no fighter's HUD.
        for (const Ref<HUDManager>& hud : root.GetAllBelow<HUDManager>(true)) {
            if (hud->Self().Tag() == "HUD") ExpectBarsShown(hud->Self());
        }
        ExpectBearable<MeleeAttackState>(root);
        ExpectBearable<State_EBC_Vanish>(root);
        // A pickup goes when its particles have died out.
        for (const Ref<Collectible>& pickup : root.GetAllBelow<Collectible>(true)) {
            const Ref<ParticleSystem> sparkle = pickup->Get<ParticleSystem>();
            if (!sparkle || !sparkle->loop) Fault(pickup->Self(), "a pickup needs a looping particle system");
        }
        for (const Ref<SuperAttackButton>& button : root.GetAllBelow<SuperAttackButton>(true)) {
            if (button->jetPackSuperBtn == button->jetPackSuperBtn_Disabled)
                Fault(button->Self(), "the laser's ready and spent sprites look alike");
        }
        // The aim's default window is a stand-in: a gunner would walk up to arm's length before firing. A scripted
        // actor, which nothing can hurt, only borrows the state's looks.
        for (const Ref<AimState>& aim : root.GetAllBelow<AimState>(true)) {
            if (!aim->Self().Get<Health>()) continue;
            if (aim->maxDistance <= kDefaultAimReach || aim->minDistance >= aim->maxDistance)
                Fault(aim->Self(), "aims from {} to {} m", aim->minDistance, aim->maxDistance);
        }
        for (const Ref<BattleManager>& battle : root.GetAllBelow<BattleManager>(true)) ExamineWalls(*battle);
        for (const Ref<State_BD_Hit>& door : root.GetAllBelow<State_BD_Hit>(true)) {
            if (!door->allowVerticalDown && !door->allowVerticalUp && !door->allowHorizontalLeft &&
                !door->allowHorizontalRight)
                Fault(door->Self(), "a bash door that no stroke opens");
        }
        for (const Ref<State_EBC_Throw>& thrower : root.GetAllBelow<State_EBC_Throw>(true)) ExamineBomb(*thrower);
        for (const Ref<Gun>& gun : root.GetAllBelow<Gun>(true)) ExpectClearMuzzle(*gun);
        for (const Ref<DialogAI>& talk : root.GetAllBelow<DialogAI>(true)) {
            if (talk->startObj) ExpectWithinReach(talk->Self(), *talk->startObj, talk->minDistance);
        }
        for (const Ref<ChallengeInteractible>& golem : root.GetAllBelow<ChallengeInteractible>(true))
            ExamineTrial(*golem);
        for (const Ref<State_NPC_Follow>& ally : root.GetAllBelow<State_NPC_Follow>(true)) {
            if (ally->Self().Tag() != "NPC") Fault(ally->Self(), "an ally is found by the tag \"NPC\"");
        }
        for (const Ref<Mecha_Interactible>& mecha : root.GetAllBelow<Mecha_Interactible>(true)) ExamineMecha(*mecha);
        // The jet-pack fighter is let go with `ResetState`, since it has no idle state to fall back to.
        for (const Ref<State_MC_JetPack_Idle>& flyer : root.GetAllBelow<State_MC_JetPack_Idle>(true)) {
            if (flyer->Self().Get<State_MC_Idle>())
                Fault(flyer->Self(), "the jet-pack fighter must not have State_MC_Idle");
        }
        // Only the laser fires without charging.
        for (const Ref<State_MC_Super_Charge>& charge : root.GetAllBelow<State_MC_Super_Charge>(true)) {
            if (charge->skipCharge && !charge->Self().Get<State_MC_JetPack_Idle>())
                Fault(charge->Self(), "only the jet-pack fighter skips the super's charge");
        }
    }

    /// An item is made on its bone at the bone's pose, so a turn or an offset of its own would be lost: one that needs
    /// turning is turned in its model.
    void ExamineItem(const Object& root) {
        if (!root.Get<Sword>() && !root.Get<PlayerShooting>() && !root.Get<Mask>() && !root.Get<Bracelet>()) return;
        if (root.LocalPosition() != kZero || Angle(root.LocalRotation(), kIdentity) > kLeastTurn)
            Fault(root, "an item takes its bone's pose: turn or move its model instead");
    }

    /// What a level scene must hold beside its actors.
    void ExamineLevel(const Content& content, const std::string& name, const Object& root) {
        // The level's slow motion and countdown are asked for by name.
        if (root.GetBelow<GameManager>(true) && !root.GetBelow<TimeManager>(true))
            Fault("a level scene needs a TimeManager");
        // The end zone shows the HUD's "level cleared" screen before the result.
        if (root.GetBelow<LevelEndZone>(true)) {
            const Ref<HUDManager> hud = root.GetBelow<HUDManager>(true);
            if (!hud || !hud->levelClearedScreen) Fault("a level's end needs the HUD's levelClearedScreen");
        }
        if (!content.Has("levels", name) || !root.GetBelow<Mecha_Interactible>(true)) return;
        const Value* player = content.Definition("levels", name).Find("player");
        if (!player || player->Text().find(kPilotMark) == std::string::npos)
            Fault("a level with a mecha needs a fighter for it");
    }

private:
    /// The fighter finds its bars by tag as it is created, and a tag search skips what is inactive.
    void ExpectBarsShown(const Object& hud) {
        const auto bars = hud.GetAllBelow<StatusBar>(true);
        for (const std::string_view tag : {"HealthBar", "ArmorBar", "DashBar", "SuperBar"}) {
            const auto tagged =
                std::ranges::find_if(bars, [&](const Ref<StatusBar>& bar) { return bar->Self().Tag() == tag; });
            if (tagged == bars.end())
                Fault(hud, "the HUD has no {}", tag);
            else if (!IsShownWithin((*tagged)->Self(), hud))
                Fault((*tagged)->Self(), "the HUD's {} must be active from the start", tag);
        }
    }

    static bool IsShownWithin(const Object& object, const Object& root) {
        if (&object == &root) return true;
        const Ref<Object> parent = object.Parent();
        return object.IsActiveSelf() && parent && IsShownWithin(*parent, root);
    }

    /// Allies and summons strike the fighter's foes only.
    static bool IsOnFightersSide(const Object& actor) {
        const Ref<Health> health = actor.Get<Health>();
        return health && health->teamId == kFightersTeam;
    }

    /// A foe's strike must leave a fresh fighter standing: the class's default does not.
    template <class Attack>
    void ExpectBearable(const Object& root) {
        for (const Ref<Attack>& attack : root.template GetAllBelow<Attack>(true)) {
            if (!IsOnFightersSide(attack->Self()) && attack->attackDamage >= kFreshFighterHealth)
                Fault(attack->Self(), "a strike of {} kills a fresh fighter at once", attack->attackDamage);
        }
    }

    /// A charger crashes into what its horns meet on the walls' layer; a thin wall lets a fast one through.
    void ExamineWalls(const BattleManager& battle) {
        for (const Ref<Object>& wall : battle.walls) {
            if (!wall) continue;
            for (const Ref<Collider>& solid : wall->GetAllBelow<Collider>(true)) {
                if (solid->isTrigger) continue;
                if (solid->Self().Layer() != kWallLayer)
                    Fault(solid->Self(), "a battle's wall must be on the walls' layer");
                const Vec3 extent = solid->shape == ColliderShape::Box ? solid->size : Vec3(2 * solid->radius);
                const Vec3 scale = solid->Self().Scale();
                const float thickness = std::min(extent.x * scale.x, extent.z * scale.z);
                if (thickness <= kThinnestWall)
                    Fault(solid->Self(), "a battle's wall {} thick stops no charger", thickness);
            }
        }
    }

    /// A bomb's arc is worked out beforehand for a body that nothing slows. One that lies on the ground until it goes
    /// off must last that long, be hit by guns and stand on the floor.
    void ExamineBomb(const State_EBC_Throw& thrower) {
        if (thrower.projectileTemplate.Name().empty()) return;
        const Object& bomb = Builder::BuildTemplate(thrower.projectileTemplate.Name());
        const Ref<Body> body = bomb.Get<Body>();
        if (body && body->drag != 0) Fault(bomb, "a thrown bomb must fly without drag");
        const Ref<E_Projectile> projectile = bomb.Get<E_Projectile>();
        if (!projectile || !projectile->delayedExplosionOnGround) return;
        const auto has = [&](bool trigger) {
            return std::ranges::any_of(bomb.GetAll<Collider>(),
                                       [&](const Ref<Collider>& c) { return c->isTrigger == trigger; });
        };
        if (!has(true) || !has(false) || !bomb.Get<Health>())
            Fault(bomb, "a lying bomb needs a trigger, a solid collider and a Health");
        if (projectile->lifeTime <= thrower.flightDuration + kLyingBombFuse)
            Fault(bomb, "goes off after {} s, before it has lain {} s", projectile->lifeTime, kLyingBombFuse);
    }

    /// A shot that leaves from inside its shooter hits the shooter.
    void ExpectClearMuzzle(const Gun& gun) {
        if (!gun.barrel) return;
        const Vec3 muzzle = gun.barrel->Position();
        for (const Ref<Collider>& solid : gun.Self().GetAll<Collider>()) {
            if (!solid->isTrigger && solid->Contains(muzzle)) Fault(*gun.barrel, "the muzzle lies inside its shooter");
        }
    }

    /// A talker speaks to a fighter that walked up to its spot only when the spot is well within its reach: the walk
    /// ends a little short of the spot.
    void ExpectWithinReach(const Object& talker, const Object& spot, float reach) {
        const float distance = Distance(talker.Position(), spot.Position());
        if (distance + kLongestFighterStop >= reach)
            Fault(talker, "its spot lies {} m away, too near the edge of its reach of {} m", distance, reach);
    }

    /// A lost trial can be tried again, so whoever speaks of it speaks every time.
    void ExamineTrial(const ChallengeInteractible& golem) {
        if (golem.playOnce) Fault(golem.Self(), "a challenge golem must speak every time");
        const Ref<ChallengeZone> zone = golem.challengeZone;
        if (!zone) return Fault(golem.Self(), "a challenge golem needs its zone");
        for (const Ref<DialogAI>& talk : {zone->Get<DialogAI>(), zone->dialogSuccess, zone->dialogFailure}) {
            if (talk && talk->playOnce) Fault(talk->Self(), "a trial's talk must play every time");
        }
    }

    /// A mecha is tapped like a foe, and boarded by a fighter that has walked up to it.
    void ExamineMecha(const Mecha_Interactible& mecha) {
        const Object& body = mecha.Self();
        if (body.Tag() != "Foe" || body.Layer() != LayerNamed("Interactible"))
            Fault(body, "a mecha is tapped as a \"Foe\" on \"Interactible\"");
        const float reach = mecha.minDistanceBeforeEntry - FighterRadius();
        const Ref<NavObstacle> obstacle = body.Get<NavObstacle>();
        if (obstacle && obstacle->radius >= reach) Fault(body, "its obstacle keeps the fighter out of boarding reach");
        for (const Ref<Collider>& solid : body.GetAll<Collider>()) {
            if (!solid->isTrigger && solid->shape != ColliderShape::Box && solid->radius >= reach)
                Fault(body, "its collider keeps the fighter out of boarding reach");
        }
    }

    static float FighterRadius() {
        const Ref<NavAgent> agent = Builder::BuildTemplate(kFighter).Get<NavAgent>();
        return agent ? agent->radius : 0;
    }

    void ExamineActor(const Object& actor) {
        const Ref<NavAgent> agent = actor.Get<NavAgent>();
        const Ref<Body> body = actor.Get<Body>();
        if (!agent || !body) return;
        // Its colliders get switched off, in a dash, a lift or a death: it must neither fall nor slide on.
        if (body->useGravity) Fault(actor, "a walking actor's body must not fall");
        if (!body->isKinematic && body->drag <= 0) Fault(actor, "a walking actor's body needs drag");
        const Ref<Health> health = actor.Get<Health>();
        if (health->isPlayer && (agent->stoppingDistance < 0 || agent->stoppingDistance > kLongestFighterStop))
            Fault(actor, "the fighter stops {} short, beyond {}", agent->stoppingDistance, kLongestFighterStop);
    }

    void ExpectOff(const Component& component, std::string_view name) {
        if (component.IsEnabled()) Fault(component.Self(), "{} must start disabled", name);
    }
};

/// A capsule holds its cat locked while it falls, and lets it jump out when it lands.
void CheckCapsuleRiders(const Content& content, std::vector<std::string>& faults) {
    for (const std::string& level : content.Names("levels")) {
        const Value* rooms = content.Definition("levels", level).Find("rooms");
        for (const Value& room : rooms ? rooms->Items() : Value::List{}) {
            const Value* waves = room.Find("waves");
            for (const Value& wave : waves && waves->If<Value::List>() ? waves->Items() : Value::List{}) {
                const Value* capsules = wave.Find("capsules");
                if (!capsules || !capsules->If<bool>() || !*capsules->If<bool>()) continue;
                for (const auto& [enemy, count] : wave.Entries()) {
                    if (!content.Has("templates", enemy)) continue;
                    const Object& rider = Builder::BuildTemplate(enemy);
                    if (!rider.Get<State_E_Locked>() || !rider.Get<State_E_Enter_Jump>())
                        faults.push_back(
                            fmt::format("{}: {} cannot ride a capsule", content.Origin("levels", level), enemy));
                    Engine::Current().GetScene().Unload(true);
                }
            }
        }
    }
}

void CheckObjects(const Content& content, std::vector<std::string>& faults) {
    if (!IsTheGame(content)) return;
    ObjectExaminer examiner(faults);
    ForEachTemplate(content, [&](const std::string&, const std::string& origin, const Object& root) {
        examiner.where = origin;
        examiner.Examine(root);
        examiner.ExamineItem(root);
    });
    ForEachScene(content, [&](const std::string& name, const std::string& origin, const Object& root) {
        examiner.where = origin;
        examiner.Examine(root);
        examiner.ExamineLevel(content, name, root);
    });
    CheckCapsuleRiders(content, faults);
}

const RegisterCheck objects(CheckObjects);

}  // namespace
}  // namespace Tavrisk
