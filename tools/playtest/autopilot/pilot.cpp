/*
 * Plays the running game frame by frame, with touches as its only input. Waits and walks come down
 * to RunFrame, which advances the game once and then throws when the goal is met or the scene has
 * changed; the exception unwinds whatever was running back to PlayUntil. Step lets the reflexes
 * act before that frame, so they can interrupt a wait or a walk, and a reflex may itself run
 * frames. Tasks and reflexes are read from two lists that registrations fill beforehand.
 */
#include "playtest/autopilot/pilot.h"

#include "engine/navigation/navigation.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "playtest/autopilot/gestures.h"

namespace Tavrisk {
namespace {

/// A walk that comes no nearer for this long, fights and dialogs not counted, is stuck.
constexpr int kPatienceFrames = 25 * 60;
constexpr int kFramesBeforeView = 70;

using Reflex = std::pair<int, void (*)(Pilot&)>;

/// Most urgent first.
std::vector<Reflex>& Reflexes() {
    static std::vector<Reflex> reflexes;
    return reflexes;
}

/// The task for the class nearest to the component's own.
const TaskEntry* TaskFor(const Component& component) {
    for (const std::type_info* kind : component.GetType().kinds) {
        const auto found = std::ranges::find(Tasks(), kind, &TaskEntry::type);
        if (found != Tasks().end()) return &*found;
    }
    return nullptr;
}

Ref<Object> ExitOf(const Object& room) {
    for (Object* child : room.ChildSpan()) {
        if (child->Name() == "Exit") return child;
    }
    return {};
}

}  // namespace

std::vector<TaskEntry>& Tasks() {
    static std::vector<TaskEntry> tasks;
    return tasks;
}

RegisterReflex::RegisterReflex(Urgency urgency, void (*reflex)(Pilot&)) {
    // Keeps the list falling in urgency, which the early break in RunReflexes relies on. A
    // newcomer goes behind its equals: a Dialog (5) added to 6, 5, 4 lands between the 5 and the
    // 4.
    const auto place = std::ranges::upper_bound(Reflexes(), static_cast<int>(urgency), std::greater(), &Reflex::first);
    Reflexes().insert(place, {static_cast<int>(urgency), reflex});
}

Pilot::Pilot(Playthrough& game)
    : game(game), touch(game.GetEngine(), [this] { RunFrame(); }), listener(CreateObject("Pilot")) {
    listener->KeepAcrossScenes();
    // Only sets a flag, so that SceneChanged is thrown by RunFrame once the game's step has
    // returned, and not through the engine's event call.
    game.GetEngine().sceneLoaded.Add(listener.Pointer(), [this](const std::string&) { sceneChanged = true; });
}

Pilot::~Pilot() {
    touch.ReleaseAll();
    game.GetEngine().sceneLoaded.RemoveAll(listener.Pointer());
    listener->Destroy();
}

void Pilot::PlayUntil(std::function<bool()> done, float seconds) {
    isDone = std::move(done);
    lastFrame = Clock::Frame() + static_cast<std::int64_t>(seconds / Engine::kFrameTime);
    while (true) {
        // An exception out of a reflex skips the line in RunReflexes that restores this. Left at
        // 6, it would shut out the reflexes in the next scene.
        urgency = 0;
        touch.ReleaseAll();
        try {
            PlayScene();
        } catch (const SceneChanged&) {
            continue;
        } catch (const Finished&) {
            return touch.ReleaseAll();
        }
    }
}

void Pilot::PlayScene() {
    Wait(0.2f);
    std::vector<Ref<Object>> rooms = RootObjects();
    // The current room itself stays: with roots A, B, C and B current, B and C remain, and the
    // tasks of B are run again.
    if (currentRoom) rooms.erase(rooms.begin(), std::ranges::find(rooms, currentRoom));
    for (const Ref<Object>& room : rooms) {
        const Ref<Object> exit = room ? ExitOf(*room) : nullptr;
        if (!exit) continue;
        currentRoom = room;
        if (!WaitUntil([] { return bool(Fighter()); }, 60)) Stuck("there is no fighter");
        viewFrame = Clock::Frame() + kFramesBeforeView;
        RunTasks(*room);
        WalkTo(exit->Position(), 1.2f);
    }
    constexpr float kLongestEnding = 90;
    // A scene without rooms, such as a menu, comes straight here. The wait keeps the reflexes
    // running, which may tap it onwards, and a new scene or a met goal leaves it by exception.
    Wait(kLongestEnding);
    Stuck("the scene does not end");
}

void Pilot::RunTasks(Object& room) {
    for (const Ref<Component>& component : room.GetAllBelow<Component>(/*includeInactive=*/true)) {
        if (const TaskEntry* task = component ? TaskFor(*component) : nullptr) task->run(*this, *component);
    }
}

void Pilot::RunFrame() {
    game.Step();
    if (onView && Clock::Frame() == viewFrame) onView();
    if (isDone && isDone()) throw Finished();
    if (std::exchange(sceneChanged, false)) throw SceneChanged();
    if (isDone && Clock::Frame() > lastFrame) Stuck("out of time");
}

void Pilot::RunReflexes() {
    const int running = urgency;
    for (const auto& [level, reflex] : Reflexes()) {
        // While a Hazard reflex (4) runs frames through Step, only levels 5 and 6 get in, so it
        // cannot start itself again.
        if (level <= running) break;
        urgency = level;
        reflex(*this);
    }
    urgency = running;
}

void Pilot::Step() {
    RunReflexes();
    RunFrame();
}

void Pilot::Wait(float seconds) {
    (void)WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Counts only its own steps, one frame time each: frames that a reflex runs do not use up the
    // wait.
    for (float waited = 0; !condition(); waited += Engine::kFrameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Pilot::Insist(const std::string& what, const std::function<bool()>& condition,
                   const std::function<void()>& attempt, int tries) {
    for (; !condition(); attempt()) {
        // With 2 tries the order is check, attempt, check, attempt, check, stuck. No frame is run
        // here, so the attempt has to run them.
        if (tries-- == 0) Stuck(what);
    }
}

void Pilot::WalkTo(Vec3 point, float near) {
    constexpr float kFloorHeight = 2;
    float nearest = kInfinity;
    int framesWithoutProgress = 0;
    while (DistanceTo(point) > near || std::abs(point.y - Position().y) > kFloorHeight) {
        const std::int64_t before = Clock::Frame();
        RunReflexes();
        // After an interruption the next measurement counts as progress, whatever it is, and so
        // clears framesWithoutProgress too.
        if (Clock::Frame() != before) nearest = kInfinity;
        SteerTowards(point);
        RunFrame();
        const NavPath path = Navigation::FindPath(Position(), point);
        // The 1000 ranks an incomplete path behind a complete one: blocked at a distance of 8
        // counts as 1008, so when a way of length 15 opens, that is progress.
        const float left = path.complete ? path.Length() : 1000 + DistanceTo(point);
        if (left < nearest - 0.2f) {
            nearest = left;
            framesWithoutProgress = 0;
        } else if (++framesWithoutProgress > kPatienceFrames) {
            Stuck(fmt::format("no way to {}", ToJson(point)));
        }
    }
    Halt();
}

bool Pilot::SteerTowards(Vec3 point) {
    if (ControlsManager::Statics().gestureMove) return TapTowards(*this, point);
    constexpr float kCornerReached = 0.15f;
    constexpr float kOnTheCorner = 0.02f;
    Vec3 reached = Position();
    for (const NavCorner& corner : Navigation::FindPath(Position(), point).corners) {
        // Within 0.15 a corner counts as passed, but while the straight way to the next one is
        // barred, the fighter is steered back to it until 0.02 away. Before any corner is passed,
        // or right after a link, `reached` is the fighter's own position, which rules this out.
        if (DistanceTo(corner.position) < kCornerReached) {
            reached = corner.link ? Position() : corner.position;
            continue;
        }
        // Just short of a square corner, the way to the next runs head-on into the wall.
        const bool cutsCorner =
            DistanceTo(reached) > kOnTheCorner && !Navigation::IsStraightWalk(Position(), corner.position);
        Steer((cutsCorner ? reached : corner.position) - Position());
        return true;
    }
    Halt();
    return false;
}

void Pilot::Steer(Vec3 direction) {
    constexpr float kTapAhead = 3;
    direction = Normalized(Flat(direction));
    if (ControlsManager::Statics().gestureMove) return (void)TapTowards(*this, Position() + direction * kTapAhead);
    touch.Steer({direction.x, direction.z});
}

void Pilot::Halt() { touch.ReleaseStick(); }

bool Pilot::TapButton(std::string_view name) {
    const Ref<Object> button = FindObject(name);
    return button && TouchDriver::CanReach(*button) && touch.Tap(*button);
}

void Pilot::GoAndTap(const Object& object, float near) {
    constexpr float kCameraSettles = 0.3f;
    // Walking and waiting run frames in which the object may be destroyed; the reference lets the
    // check before the tap notice.
    const Ref<const Object> target = object;
    WalkTo(target->Position(), near);
    Wait(kCameraSettles);
    if (target) touch.Tap(*target);
}

void Pilot::Stuck(const std::string& what) const {
    const Ref<Health> fighter = Fighter();
    const Ref<StateMachine> machine = fighter ? fighter->Get<StateMachine>() : nullptr;
    throw PlaytestFailure(fmt::format("stuck in {} at {} ({}): {}", game.GetEngine().SceneName(), ToJson(Position()),
                                      machine ? machine->CurrentStateId() : "no fighter", what));
}

Ref<Health> Pilot::Fighter() { return GameManager::LocalPlayerHealth(); }

// Inside a mecha, the mecha's position is what walks and distances go by. Without a fighter the
// result is kZero, so PlayScene waits for one before it walks.
Vec3 Pilot::Position() {
    if (!Fighter()) return kZero;
    const Ref<Mecha_Interactible> mecha = Fighter()->GetAbove<Mecha_Interactible>();
    return mecha ? mecha->Position() : Fighter()->Position();
}

}  // namespace Tavrisk
