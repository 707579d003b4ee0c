/*
 * Plays named animator states on spawned characters and checks what their clips do: the bones they
 * move, where blade and gun point, the events they raise and the state they lead to. Make has to
 * come first, as it builds the body, animator and log that the other helpers use. Events arrive in
 * the log as letters, so comparing one short string checks their kind, number and order together.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/animator_definition.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// Stands in for the states on a character and notes the clip events that they wait for.
class EventLog : public Component {
public:
    // Grows by one letter for each event, in order of arrival. EventsOf empties it before a
    // replay, and each Make starts a new one.
    std::string events;

    // With the letter as a template argument, each event gets a member function of its own that
    // takes no parameters and can be named at compile time in Describe.
    template <char Mark>
    void Note() {
        events += Mark;
    }
    // Ties event names to letters: "FD" in a test stands for EnemyFall followed by EnemyDown.
    static void Describe(Type<EventLog>& type) {
        using T = EventLog;
        type.Operation<&T::Note<'F'>>("EnemyFall")
            .Operation<&T::Note<'D'>>("EnemyDown")
            .Operation<&T::Note<'C'>>("EndCombo")
            .Operation<&T::Note<'T'>>("Trigger")
            .Operation<&T::Note<'H'>>("HandFX")
            .Operation<&T::Note<'E'>>("End")
            .Operation<&T::Note<'M'>>("PlayMuzzle")
            .Operation<&T::Note<'A'>>("Attack")
            .Operation<&T::Note<'S'>>("StartSinking")
            .Operation<&T::Note<'J'>>("JumpBack")
            .Operation<&T::Note<'Q'>>("Earthquake")
            .Operation<&T::Note<'B'>>("ThrowBomb");
    }
};

constexpr const char* kGrades[] = {"combo_none",  "combo_nice",    "combo_great",
                                   "combo_crazy", "combo_amazing", "combo_marvelous"};

class CharacterClipsTest : public EngineTest {
protected:
    // Can be called again within a test: the old body is destroyed first, and all three references
    // then point to the new one. Flags, speed and logged events of the earlier body are gone with
    // it.
    void Make(const std::string& model, const std::string& controller) {
        if (body) body->Destroy();
        body = Spawn(
            fmt::format(R"({{"Model": {{"model": "{}"}}, "Animator": {{"controller": "{}"}}}})", model, controller));
        animator = body->Get<Animator>();
        log = body->Add<EventLog>();
        Step();
    }

    /// The events raised from `state` until the animator comes to rest in `end`.
    std::string EventsOf(const std::string& state, const std::string& end) {
        // Without this, events from earlier states would count towards the result. Logging is read
        // as soon as the animator is in the end state; if it never gets there, the failure is
        // noted and the letters so far are still returned.
        log->events.clear();
        animator->Replay(state);
        EXPECT_TRUE(WaitUntil([&] { return animator->IsIn(end); })) << state << " never leads to " << end;
        return log->events;
    }

    /// A 1 m blade in the sword hand is inside a cat-sized capsule that stands `distance` ahead.
    bool BladeTouches(float distance) const {
        // Clamping the height to between 0.35 and 1.05 gives the nearest point on the capsule's
        // upright core. A blade point at height 1.3 is thus measured from 1.05, one at 0.8 from
        // its own height. The capsule stands in world coordinates at x = 0, wherever the body may
        // be.
        constexpr float kRadius = 0.35f;
        constexpr float kHeight = 1.4f;
        // Samples the blade about every 5 cm from the hand to its tip, far closer together than
        // the capsule is wide.
        for (float along = 0; along <= 1; along += 0.05f) {
            const Vec3 point = body->Find("SwordBone")->ToWorld(kForward * along);
            if (Distance(point, {0, Clamp(point.y, kRadius, kHeight - kRadius), distance}) < kRadius) return true;
        }
        return false;
    }

    Ref<Object> body;
    Ref<Animator> animator;
    Ref<EventLog> log;
};

// One fighter body is checked against the channels of all six controllers, since each of them may
// drive this set of bones; the message names the controller and the bone that is missing.
TEST_F(CharacterClipsTest, EveryBoneThatTheClipsMoveIsOnTheFighter) {
    Make("fighter", "fighter");
    for (const char* controller : {"fighter", "fighter_jetpack", "villager", "cat", "cat_blader", "crawler"}) {
        for (const Channel& channel : Asset<AnimatorDefinition>(controller)->channels)
            EXPECT_TRUE(body->Find(channel.object)) << controller << ": " << channel.object;
    }
}

TEST_F(CharacterClipsTest, EveryAttackPutsTheBladeThroughATargetAhead) {
    for (const char* attack : {"Slash_R_w", "Slash_L_w", "Slash_V_w", "Slash_Thrust_w", "Slash_Charged",
                               "Slash_finish1", "Combo_Slash_Up_Intro", "Slash_360_1", "Combo_Spin_1"}) {
        // A frame at these speeds covers a physics step with a plain sword and with a fast one.
        for (const float speed : {1.2f, 1.8f}) {
            Make("fighter", "fighter");
            animator->speed = speed;
            animator->Play(attack);
            // Holds the distances not yet hit and loses each one in the first frame that the blade
            // touches it. Comparing the rest with an empty set makes a failure print the distances
            // that were missed.
            std::set<float> missed{0.4f, 0.7f, 1.0f, 1.25f, 1.5f};
            // Steps once before the first look at the state. If the attack were never entered, the
            // body would not run and all five distances would be reported as missed.
            for (Step(); animator->IsIn(attack); Step())
                std::erase_if(missed, [&](float distance) { return BladeTouches(distance); });
            EXPECT_EQ(missed, std::set<float>{}) << attack << " at speed " << speed;
        }
    }
}

TEST_F(CharacterClipsTest, ShotsLeaveTowardsTheirSectorStandingOrRunning) {
    const std::pair<std::string, Vec3> shots[] = {{"static_shoot", kForward},
                                                  {"static_shoot_l", -kRight},
                                                  {"static_shoot_r", kRight},
                                                  {"static_shoot_b", -kForward}};
    for (const auto& [shot, direction] : shots) {
        for (const bool running : {false, true}) {
            Make("fighter", "fighter");
            animator->SetBool("IsWalking", running);
            // Gives the walk time to get going before the shot is blended over it.
            Wait(0.3f);
            animator->Replay(running ? shot + "_blend" : shot);
            Step();
            // The log is not emptied after the wait, so a muzzle event raised too early would show
            // up here as well. A single step follows the replay, so the gun's direction is read
            // right at the shot.
            EXPECT_EQ(log->events, "M") << shot;
            EXPECT_LT(Angle(body->Find("GunBone")->Forward(), direction), 5) << shot;
        }
    }
}

TEST_F(CharacterClipsTest, CombosRunToTheirEndAtEveryGrade) {
    for (const char* grade : kGrades) {
        Make("fighter", "fighter");
        animator->SetBool(grade, true);
        // Both runs use the same body, and combo_hit_foe is left true for the two spins that
        // follow.
        for (const bool lifted : {false, true}) {
            animator->SetBool("combo_hit_foe", lifted);
            EXPECT_EQ(EventsOf("Combo_Slash_Up_Intro", "Idle_w"), "FD") << grade;
        }
        EXPECT_EQ(EventsOf("Slash_360_Intro", "Idle_fight"), "C") << grade;
        EXPECT_EQ(EventsOf("Combo_Spin", "Idle_fight"), "C") << grade;
    }
}

TEST_F(CharacterClipsTest, ClipsThatStatesWaitForRaiseTheirEventsAndEnd) {
    struct Case {
        const char* character;
        const char* state;
        const char* events;
        const char* end;
    };
    // Letters are listed in the order in which the events must come: "HE" is HandFX and then End.
    // The character's name serves as both model and controller.
    const Case cases[] = {
        {"fighter", "Super_Slash_V", "T", "Idle_fight"},
        {"fighter", "Super_Hearthquake", "T", "Idle_fight"},
        {"fighter", "Winner", "T", "Idle_w"},
        {"fighter", "power_up", "HE", "Idle_w"},
        {"fighter", "hit", "", "Idle_fight"},
        {"cat", "scratch1", "A", "idle_atk"},
        {"cat", "intro_summon", "", "walk"},
        {"cat", "escape_beast", "J", "walk"},
        {"cat", "fall_down", "", "fall_to_stand"},
        {"cat_blader", "scratch1", "A", "idle_atk"},
        {"cat_blader", "atk_vanish", "Q", "walk"},
        {"cat_charger", "charge_init", "", "charge"},
        {"cat_gunner", "hit", "", "walk_w"},
        {"cat_gunner", "knocked_out", "", "walk_w"},
        {"cat_bomber", "throw_bomb", "B", "idle_w_aim"},
        {"cat_shield", "hit_shield", "", "walk"},
        {"cat_flyer", "hit", "", "jetpack_idle"},
    };
    for (const Case& c : cases) {
        Make(c.character, c.character);
        EXPECT_EQ(EventsOf(c.state, c.end), c.events) << c.character << " " << c.state;
    }
}

TEST_F(CharacterClipsTest, ADeadCatSinksOnceWhateverItWasDoing) {
    for (const auto& [character, events] : {std::pair{"cat", "S"}, {"crawler", ""}}) {
        Make(character, character);
        // No step runs between the start of this blend and the triggers below, so death has to
        // break into a blend that has only just begun.
        animator->CrossFade("idle_w_aim", 1);
        animator->SetBool("IsDead", true);
        animator->SetTrigger("Dead");
        // These two requests are made together with the death and must not win over it or bring
        // the cat back later. With two seconds to run, a second sinking event would show in the
        // log.
        animator->SetTrigger("Attack1");
        animator->SetTrigger("Idle");
        Wait(2);
        EXPECT_TRUE(animator->IsIn("death"));
        EXPECT_EQ(log->events, events) << character;
    }
}

}  // namespace
}  // namespace Tavrisk
