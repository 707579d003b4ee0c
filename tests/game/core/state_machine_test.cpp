/*
 * Checks how a machine chooses among its states and what the other peer of a room sees of its
 * switches. States scripted in the templates append their entries, updates and exits to a journal
 * kept per engine; a test drives the machine by steps or direct calls and compares the text.
 * Reading empties the journal, so a comparison covers only what came after the last reading. The
 * final test instead checks the target searches that states inherit.
 */
#include "game/core/health.h"
#include "game/core/state.h"
#include "game/levels/battles/battle_manager.h"
#include "support/room_test.h"

namespace Tavrisk {

/// A state whose rules come from content, and which writes down what happens to it on this peer.
class ScriptedState : public State {
public:
    struct Journal {
        std::string text;
    };
    /// What has happened since the last reading: "+a" entered, "a" updated, "-a" exited.
    static std::string Read() { return std::exchange(PerEngine<Journal>().text, ""); }

    // Becomes the state's id in OnInit, so a test that adds a state by hand has to set it before
    // the pending starts run.
    std::string name;
    std::vector<std::string> allows;
    std::string parallel;
    std::string vetoes;
    bool isDefault = false;
    bool valid = false;

    using State::GetClosestHealth;
    using State::GetClosestObject;
    using State::NextVisibleHealth;

    static void Describe(Type<ScriptedState>& type) {
        using T = ScriptedState;
        type.Base<State>().Fields<&T::name, &T::allows, &T::parallel, &T::vetoes, &T::isDefault, &T::valid>();
    }

private:
    // The order of these calls matters, as states are tried in the order they were allowed: idle
    // tries rest, then missing, hit and dead. The empty checks keep an unset field from
    // registering an empty id.
    void OnInit() override {
        id = name;
        if (!parallel.empty()) AllowParallel(parallel);
        if (!vetoes.empty()) Allow(vetoes, [](const std::string&) { return false; });
        for (const std::string& allowed : allows) Allow(allowed);
    }
    bool IsDefault() const override { return isDefault; }
    bool IsValid() override { return valid; }
    void OnEnter() override { Note("+"); }
    void OnUpdate() override { Note(""); }
    void OnExit() override { Note("-"); }
    void Note(const std::string& sign) const { PerEngine<Journal>().text += sign + id + " "; }
};

namespace {

const Register<ScriptedState> types;

class StateMachineTest : public RoomTest {
protected:
    // Only idle has rules; the other states allow nothing. No state is called missing, so the walk
    // has to pass over an id it cannot find.
    StateMachineTest() {
        Define("templates", R"({"actor": {"NetView": {}, "StateMachine": {},
            "ScriptedState": {"name": "idle", "isDefault": true, "parallel": "aim", "vetoes": "rest", "allows": ["missing", "hit", "dead"]},
            "ScriptedState#2": {"name": "dead"},
            "ScriptedState#3": {"name": "hit", "serverOnly": true},
            "ScriptedState#4": {"name": "aim"},
            "ScriptedState#5": {"name": "rest"},
            "Health": {"teamId": 1}},
            "foe": {"tag": "Foe", "Health": {}}})");
    }

    // The step starts the machine in its default state, and the reading drops what that wrote, so
    // later journals begin after the start.
    Ref<StateMachine> StartActor() {
        const Ref<StateMachine> machine = Spawn("actor")->Get<StateMachine>();
        Step();
        ScriptedState::Read();
        return machine;
    }
    static ScriptedState& StateOf(Ref<StateMachine> machine, const char* id) {
        return *machine->Find(id).As<ScriptedState>();
    }
};

TEST_F(StateMachineTest, TheFirstValidStateInAllowOrderWinsAfterParallelStatesHaveRun) {
    const Ref<StateMachine> machine = StartActor();
    StateOf(machine, "dead").valid = true;
    StateOf(machine, "hit").valid = true;
    // Both states are valid, but hit stands before dead in the list. Within the one step idle
    // updates, aim runs beside it, and only then comes the switch.
    Step();
    EXPECT_EQ(ScriptedState::Read(), "idle aim -idle +hit ");

    // Exiting a state that is not current changes nothing and writes nothing; exiting the current
    // one leads back to the default.
    StateOf(machine, "dead").Exit();
    EXPECT_TRUE(machine->IsIn("hit"));
    StateOf(machine, "hit").Exit();
    EXPECT_EQ(ScriptedState::Read(), "-hit +idle ");
}

TEST_F(StateMachineTest, PredicatesBindIsAllowedButNotTheWalk) {
    const Ref<StateMachine> machine = StartActor();
    EXPECT_TRUE(StateOf(machine, "idle").IsAllowed());
    EXPECT_TRUE(StateOf(machine, "hit").IsAllowed());
    EXPECT_FALSE(StateOf(machine, "rest").IsAllowed());

    // The predicate that makes IsAllowed false does not stop the walk, so a valid rest is entered
    // all the same.
    StateOf(machine, "rest").valid = true;
    Step();
    EXPECT_TRUE(machine->IsIn("rest"));
    EXPECT_FALSE(StateOf(machine, "hit").IsAllowed());
}

TEST_F(StateMachineTest, AnIdSetBeforeItsStateStartsKeepsTheDefaultStateOut) {
    const Ref<StateMachine> machine = Spawn("actor")->Get<StateMachine>();
    machine->Set("rest");
    engine->RunPendingStarts();
    EXPECT_EQ(ScriptedState::Read(), "+rest ");
    EXPECT_EQ(machine->pendingStateId, "");
    EXPECT_EQ(machine->defaultState->id, "idle");
}

TEST_F(StateMachineTest, AnUnknownIdExitsTheStateButLeavesItCurrentUntilThatIdRegisters) {
    const Ref<StateMachine> machine = StartActor();
    // With no such state yet, idle is exited but stays current. Once late registers, the switch
    // exits idle a second time, hence the repeated "-idle" below.
    machine->Set("late");
    EXPECT_TRUE(machine->IsIn("idle"));
    machine->Self().Add<ScriptedState>()->name = "late";
    engine->RunPendingStarts();
    EXPECT_EQ(ScriptedState::Read(), "-idle -idle +late ");
}

TEST_F(StateMachineTest, ASecondStateWithTheSameIdIsAnErrorAndIsIgnored) {
    const Ref<StateMachine> machine = StartActor();
    const Ref<State> first = machine->Find("hit");
    ExpectError("State with id 'hit' already exist ! - actor");
    machine->Self().Add<ScriptedState>()->name = "hit";
    Step();
    EXPECT_EQ(machine->Find("hit"), first);
}

TEST_F(StateMachineTest, TheOtherPeerFollowsSwitchesSilentlyAndNeverRunsOwnerOnlyStates) {
    OpenRoom(2);
    const Ref<StateMachine> own = On(0).Instantiate("actor", kZero)->Get<StateMachine>();
    const int viewId = own->ViewId();
    Step(4);
    own->Set("hit");
    Step(2);
    const Ref<StateMachine> copy = CopyOn<StateMachine>(1, viewId);
    EXPECT_TRUE(copy->IsIn("hit"));
    EXPECT_EQ(copy->previousState->id, "idle");
    EXPECT_EQ(ScriptedState::Read().find("hit"), std::string::npos);

    On(0);
    own->Set("rest");
    On(1);
    // The journal shows an update without "+rest": the copy takes on the new state without running
    // its entry.
    Step();
    EXPECT_EQ(ScriptedState::Read(), "rest ");

    On(0);
    // With this flag set, the owner's pop is not passed on, so the copy stays in rest.
    own->clientOnly = true;
    own->Pop();
    Step(2);
    EXPECT_TRUE(copy->IsIn("rest"));
}

TEST_F(StateMachineTest, ACopyThatStartsLateDoesNotPullTheOwnerBackToItsDefault) {
    OpenRoom(2);
    const Ref<StateMachine> own = On(0).Instantiate("actor", kZero)->Get<StateMachine>();
    Step();
    own->Set("rest");
    Step(4);
    EXPECT_TRUE(own->IsIn("rest"));
    EXPECT_TRUE(CopyOn<StateMachine>(1, own->ViewId())->IsIn("rest"));
}

TEST_F(StateMachineTest, TargetSearchesSkipTheDeadTheHiddenAndPropsInBattle) {
    Spawn(R"({"Camera": {"fieldOfView": 60}})", {0, 0, -10});
    // The seeker is at the origin and the camera at z -10, so the foe at z -12 is behind the
    // camera. The killed foe at 1 is nearest but skipped, which leaves the prop at 2.
    const ScriptedState& seeker = StateOf(StartActor(), "idle");
    const auto foe = [&](Vec3 position) { return Spawn("foe", position)->Get<Health>(); };
    const Ref<Health> far = foe({0, 0, 30});
    const Ref<Health> offScreen = foe({0, 0, -12});
    const Ref<Health> prop = foe({0, 0, 2});
    foe({0, 0, 1})->Kill();
    prop->isDestructible = true;

    EXPECT_EQ(seeker.GetClosestHealth("Foe", 0, kInfinity, true), prop);
    // The prop is 2 away, but its square, 4, exceeds the bound of 3.
    EXPECT_FALSE(seeker.GetClosestHealth("Foe", 0, 3, true)) << "the bound is compared with squared distances";
    EXPECT_EQ(seeker.NextVisibleHealth("Foe", far, true), prop);
    EXPECT_EQ(seeker.NextVisibleHealth("Foe", prop, true), far);
    EXPECT_FALSE(seeker.NextVisibleHealth("Foe", nullptr, true));

    // In battle the prop drops out. The object search ignores visibility and takes the foe 12 away
    // behind the camera; the health search goes on to the one at 30, and the cycle, left with one
    // candidate, returns it again.
    BattleManager::Statics().battleInProgress = true;
    EXPECT_EQ(seeker.GetClosestObject("Foe", true), &offScreen->Self());
    EXPECT_EQ(seeker.GetClosestHealth("Foe", 0, kInfinity, true), far);
    EXPECT_EQ(seeker.NextVisibleHealth("Foe", far, true), far);
}

}  // namespace
}  // namespace Tavrisk
