// The mecha: boarding it and fighting from its seat.
#include "engine/render/camera.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/scripted/scripted_states.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/mecha/state_mecha_move.h"
#include "game/player_gear/mecha/state_mecha_shoot.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

constexpr float kCannonReach = 10;
constexpr float kLongestFight = 5 * 60;
/// A finger aims only while it rests, so it follows its target in hops this many frames apart.
constexpr int kFramesBetweenHops = 8;
/// A long press has surely begun after this many frames of rest.
constexpr int kFramesToPress = 30;
/// Where the finger comes down, since on a control it would never aim.
constexpr Vec2 kClearSpot{0.5f, 0.7f};

Ref<Mecha_Interactible> PilotedMecha() {
    const Ref<State_MC_Pilot> seat = Pilot::Fighter() ? Pilot::Fighter()->Get<State_MC_Pilot>() : nullptr;
    return seat ? seat->mecha : nullptr;
}

/// The point of the screen nearest to it.
Vec2 AimPoint(const Health& foe) {
    const Vec3 seen = Camera::Main()->WorldToViewport(foe.Position() + kUp * 0.8f);
    return {Clamp01(seen.x), Clamp01(seen.y)};
}

/// Keeps one finger on a foe, and lifts it before the gun overheats.
class Trigger {
public:
    explicit Trigger(Pilot& pilot) : pilot(pilot) {}
    ~Trigger() { LetGo(); }

    void HoldOn(const Health& foe) {
        if (!finger) {
            finger = pilot.touch.Press(kClearSpot);
            nextHop = Clock::Frame() + kFramesToPress;
        } else if (Clock::Frame() >= nextHop) {
            pilot.touch.Move(*finger, AimPoint(foe));
            nextHop = Clock::Frame() + kFramesBetweenHops;
        }
    }
    void LetGo() {
        if (finger) pilot.touch.Release(*std::exchange(finger, std::nullopt));
    }

private:
    Pilot& pilot;
    std::optional<int> finger;
    std::int64_t nextHop = 0;
};

void FightFromSeat(Pilot& pilot) {
    if (!PilotedMecha() || Fight::Foes().empty()) return;
    Trigger trigger(pilot);
    const float start = Clock::Time();
    for (auto foes = Fight::Foes(); PilotedMecha() && !foes.empty(); foes = Fight::Foes()) {
        const Health& foe = *foes.front();
        if (Clock::Time() - start > kLongestFight) pilot.Stuck("the mecha cannot beat " + foe.Self().Name());
        if (Pilot::DistanceTo(foe.Position()) > kCannonReach)
            pilot.SteerTowards(foe.Position());
        else
            pilot.Halt();
        const State_Mecha_Shoot& gun = *PilotedMecha()->Get<State_Mecha_Shoot>();
        gun.curFireHeat + 2 < gun.maxFireBeforeOverHeat ? trigger.HoldOn(foe) : trigger.LetGo();
        pilot.Step();
    }
    pilot.Halt();
}

void Board(Pilot& pilot, Mecha_Interactible& found) {
    constexpr float kBoardingTime = 3;
    const Ref<Mecha_Interactible> mecha = found;
    const auto done = [&] { return !mecha || !mecha->mechaHealth->IsAlive() || mecha->pilot; };
    pilot.Insist("boarding the mecha", done, [&] {
        pilot.GoAndTap(mecha->Self(), 3.5f);
        (void)pilot.WaitUntil(done, kBoardingTime);
    });
    if (!mecha || mecha->Get<State_Mecha_Move>()) return;

    // One that cannot walk is left when its battle is over.
    pilot.Wait(1);
    (void)pilot.WaitUntil([] { return !BattleManager::Statics().battleInProgress; }, kLongestFight);
    pilot.Insist(
        "leaving the mecha", [] { return !PilotedMecha(); },
        [&] {
            pilot.TapButton("ExitMecha");
            pilot.Wait(0.5f);
        });
}

const RegisterTask<Mecha_Interactible> boarding(Board);
const RegisterReflex fights(Urgency::SetPiece, FightFromSeat);

}  // namespace
}  // namespace Tavrisk
