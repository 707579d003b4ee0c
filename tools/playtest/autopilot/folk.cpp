// Dialogs, and what the folk of the isles hide, lock and ask for.
#include "game/core/behaviours/menu_widgets.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/state_machine.h"
#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/finds/finds.h"
#include "game/levels/golems/challenge_interactible.h"
#include "game/levels/golems/challenge_zone.h"
#include "game/levels/golems/golem_money_switch.h"
#include "game/levels/mechanisms/event_zone.h"
#include "game/levels/pickups/collectible.h"
#include "game/levels/pickups/score_manager.h"
#include "game/levels/puzzles/password_hud.h"
#include "game/levels/puzzles/password_terminal.h"
#include "playtest/autopilot/fight.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

// Seconds of pause before a tap on a dialog or a stroke on the grid. Trials wait two and three of
// them, 0.7 and 1.05 seconds.
constexpr float kGlance = 0.35f;
/// Seconds in which a tap must have had its effect, the walk and the talk included.
constexpr float kPatience = 5;

// Does nothing while no dialog has started, so it can be asked at any time.
void ReadDialogs(Pilot& pilot) {
    constexpr int kMostTaps = 200;
    const Ref<TextDialog> box = TextDialog::Find();
    if (!box || !box->started) return;
    pilot.Halt();
    const auto read = [&] {
        pilot.Wait(kGlance);
        // The box may have closed during the pause, so it is asked again before the tap.
        if (box->started) pilot.touch.Tap(*box->clickCatcher);
    };
    // With 0.35 seconds before each tap, 200 tries leave a long dialog at least 70 seconds.
    pilot.Insist("the dialog does not end", [&] { return !box->started; }, read, kMostTaps);
}

/// Taps an object until that has led to `effect`.
void Visit(Pilot& pilot, const Object& object, const std::function<bool()>& effect) {
    constexpr float kNear = 3;
    // Each try taps once and then waits up to kPatience for the effect, so a slow answer does not
    // draw a second tap at once.
    pilot.Insist(object.Name() + " does not answer", effect, [&] {
        pilot.GoAndTap(object, kNear);
        (void)pilot.WaitUntil(effect, kPatience);
    });
}

/// Attacks a prop until it breaks, or for as long as `goesOn`; false when it still stands.
bool Smash(Pilot& pilot, Ref<Health> prop, const std::function<bool()>& goesOn) {
    constexpr float kNear = 2.2f;
    constexpr float kLongest = 40;
    // The prop can be destroyed as it breaks, so the reference is tested before its health. A prop
    // that is absent from the start counts as broken.
    const auto stands = [&] { return prop && prop->IsAlive(); };
    const float end = Clock::Time() + kLongest;
    Fight fight(pilot);
    for (; stands() && goesOn() && Clock::Time() < end; pilot.Step()) {
        if (Pilot::DistanceTo(prop->Position()) > kNear) {
            // The weapon button is let go for the walk. `continue` still runs the loop's
            // pilot.Step(), so the frame goes by.
            fight.LetGo();
            pilot.SteerTowards(prop->Position());
            continue;
        }
        pilot.Halt();
        // The prop is passed as the target because a shot by gesture would otherwise go to the
        // nearest foe.
        Fight::MayStrike() ? fight.Drum("SwordButton") : fight.Shoot(prop.Pointer());
    }
    // On every way out the destructor of `fight` lifts its fingers.
    return !stands();
}

void BreakCage(Pilot& pilot, Cage& cage) {
    const Ref<Health> bars = cage.Get<Health>();
    const auto broken = [&] { return !bars || !bars->IsAlive(); };
    // One try is a whole Smash of up to 40 seconds; its result is dropped because `broken` looks
    // at the bars again.
    pilot.Insist("the cage does not break", broken, [&] { Smash(pilot, bars, [] { return true; }); });
}

void TakePoster(Pilot& pilot, Poster& found) {
    // Held by reference because the poster may be gone once it is taken, which counts as success.
    const Ref<Poster> poster = found;
    Visit(pilot, poster->Self(), [&] { return !poster || poster->found; });
}

/// Draws a pattern on the grid in one stroke.
void Trace(Pilot& pilot, const std::string& pattern) {
    const Ref<PasswordHUD> grid = PasswordHUD::Find();
    // The finger comes down slightly beside the first dot, so that going to the dot is a movement:
    // for a dot at x 0.4 it presses at 0.402 and moves to 0.4. Later dots need no nudge, as the
    // finger arrives from the one before.
    const Vec2 nudge{0.002f, 0};
    std::optional<int> finger;
    for (const std::string& entry : PasswordHUD::Split(pattern)) {
        const std::optional<Vec2> point = TouchDriver::PointOf(grid->DotOf(entry)->Self());
        if (!point) pilot.Stuck("the dots do not show");
        // Only a moving finger visits dots.
        if (!finger) finger = pilot.touch.Press(*point + nudge);
        pilot.Wait(0.1f);
        pilot.touch.Move(*finger, *point);
    }
    // The last dot gets the same 0.1 seconds as the others before the finger lifts. An empty
    // pattern never presses one.
    pilot.Wait(0.1f);
    if (finger) pilot.touch.Release(*finger);
}

void SolveTerminal(Pilot& pilot, PasswordTerminal& terminal) {
    const Ref<PasswordHUD> grid = PasswordHUD::Find();
    const auto shows = [&] { return grid->dotsObj->IsActive(); };
    // The terminal's own clickable going dead is the sign of success, not the grid closing, which
    // ends a try either way.
    const auto solved = [&] { return !terminal.clickable->IsEnabled(); };
    if (solved()) return;
    if (!shows()) Visit(pilot, terminal.passwordBoard->Self(), shows);
    pilot.Wait(kGlance);
    // A grid that shows without having started is tapped on its click catcher first; only the
    // visit to the terminal below waits for `started`.
    if (!grid->started) pilot.touch.Tap(*grid->clickCatcher);
    pilot.Insist("the pattern is refused", solved, [&] {
        Visit(pilot, terminal.Self(), [&] { return grid->started; });
        pilot.Wait(kGlance);
        // The pattern is read from the board's field, not from the screen.
        Trace(pilot, terminal.passwordBoard->passwordStr);
        (void)pilot.WaitUntil([&] { return !shows(); }, kPatience);
    });
}

/// Picks up the orbs that lie around a golem, until there are `wanted`.
void GatherOrbs(Pilot& pilot, Vec3 around, int wanted) {
    constexpr float kRange = 13;
    constexpr float kPopTime = 1;
    for (const Ref<Collectible>& pickup : FindAll<Collectible>()) {
        // Asked before each orb, so the walk ends as soon as the score suffices. Too few orbs is
        // no failure here; the callers deal with it.
        if (ScoreManager::Statics().score >= wanted) break;
        if (!pickup || pickup->moneyPoints == 0 || Distance(pickup->Position(), around) > kRange) continue;
        // The condition of the wait below also does the walking: each check steers once more, and
        // it ends when the orb is gone or steering returns false.
        const auto gone = [&] { return !pickup || !pickup->IsAvailable(); };
        (void)pilot.WaitUntil([&] { return gone() || !pilot.SteerTowards(pickup->Position()); }, kPatience);
        pilot.Halt();
        (void)pilot.WaitUntil(gone, kPopTime);
    }
}

void PayGolem(Pilot& pilot, GolemMoneySwitch& golem) {
    constexpr int kMostVisits = 20;
    constexpr float kLongestPayment = 15;
    // The fighter is in this state while the golem takes its payment, so a visit has worked when
    // the state begins and is over when it ends.
    const auto held = [] { return Pilot::Fighter()->Get<StateMachine>()->IsIn("State_MC_Blocked"); };
    const auto pay = [&] {
        // Gathering comes before every visit, so orbs missed on one try can still be picked up for
        // the next.
        GatherOrbs(pilot, golem.Position(), golem.coinsNeeded);
        Visit(pilot, golem.Self(), held);
        (void)pilot.WaitUntil([&] { return !held(); }, kLongestPayment);
    };
    pilot.Insist("the golem is not paid", [&] { return golem.completed; }, pay, kMostVisits);
}

/// Smashes whatever the trial has set up, and runs through its zones.
void RunTrial(Pilot& pilot, ChallengeZone& zone) {
    constexpr float kLongestRun = 10;
    const auto running = [&] { return zone.started; };
    // Kept in a reference of its own, since the zone drops its challenge when the trial ends.
    const Ref<Challenge> trial = zone.challenge;
    // A trial that ends early stops the current Smash through `running`, and the remaining props
    // are passed over.
    for (const Ref<Health>& prop : trial->Self().GetAllBelow<Health>()) Smash(pilot, prop, running);
    // Inactive zones are listed too, because one may have become active by its turn; one that is
    // still inactive then counts as passed.
    for (const Ref<EventZone>& ring : trial->Self().GetAllBelow<EventZone>(/*includeInactive=*/true)) {
        const auto passed = [&] { return !running() || !ring->Self().IsActive(); };
        (void)pilot.WaitUntil([&] { return passed() || !pilot.SteerTowards(ring->Position()); }, kLongestRun);
    }
    pilot.Halt();
}

/// The trial is optional: it is tried once, when the fee can be paid.
void TakeChallenge(Pilot& pilot, ChallengeInteractible& golem) {
    constexpr float kLongestTrial = 120;
    const Ref<HUDManager> hud = HUDManager::Find();
    ChallengeZone& zone = *golem.challengeZone;
    if (golem.completed && golem.playOnce) return;
    GatherOrbs(pilot, golem.Position(), golem.CurrentReward().cost);
    // Too small a score is a quiet return, whereas a paid trial that does not start or end leaves
    // the pilot stuck.
    if (ScoreManager::Statics().score < golem.CurrentReward().cost) return;
    Visit(pilot, golem.Self(), [&] { return hud->challengeDialog->IsOpen(); });
    pilot.Wait(2 * kGlance);
    pilot.touch.Tap(*hud->challengeDialog->buttonYes);
    if (!pilot.WaitUntil([&] { return zone.started; }, kPatience)) pilot.Stuck("the trial does not start");
    RunTrial(pilot, zone);
    // The zone letting go of its challenge marks the end, whether the trial was won or lost.
    if (!pilot.WaitUntil([&] { return !zone.challenge; }, kLongestTrial)) pilot.Stuck("the trial does not end");
    pilot.Wait(3 * kGlance);
    // The reward dialog is tapped only if it has opened within the pause, so a trial without one
    // passes as well.
    if (hud->challengeRewardDialog->IsOpen()) pilot.touch.Tap(*hud->challengeRewardDialog->clickCatcher);
}

const RegisterReflex dialogs(Urgency::Dialog, ReadDialogs);
// Constructing these objects is what hooks the functions above to their kinds of object; nothing
// else here calls them.
const RegisterTask<Cage> cages(BreakCage);
const RegisterTask<Poster> posters(TakePoster);
const RegisterTask<PasswordTerminal> terminals(SolveTerminal);
const RegisterTask<GolemMoneySwitch> tolls(PayGolem);
const RegisterTask<ChallengeInteractible> trials(TakeChallenge);

/// "read": waits for a dialog and taps through it.
void Read(Playthrough& game, const Words& /*words*/) {
    Pilot pilot(game);
    // The wait is counted in frame times, not read from the clock, and gives up after five
    // seconds.
    for (float waited = 0; !TextDialog::Find()->started; waited += Engine::kFrameTime) {
        if (waited > kPatience) pilot.Stuck("no dialog opens");
        game.Step();
    }
    // No tap is made here: the step gives the dialog reflex its turn.
    pilot.Step();
}

/// "trace PATTERN", with the pattern in quotes.
void TracePattern(Playthrough& game, const Words& words) {
    Pilot pilot(game);
    // The grid must be showing already, or Trace gets stuck at the first dot.
    Trace(pilot, words.Text(0));
    pilot.Step();
}

const RegisterScriptCommand commands[] = {{"read", Read}, {"trace", TracePattern}};

}  // namespace
}  // namespace Tavrisk
