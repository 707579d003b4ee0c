#include <fmt/ranges.h>

#include <ranges>

#include "engine/animation/animator_definition.h"
#include "engine/scene/type.h"
#include "playtest/content_rules.h"

// What the game's code takes for granted about the clips of its characters. A clip that breaks one of these does not
// fail to load: a wave waits for a corpse that never sinks, a stroke hurts only once, a boss keeps its fists armed.
namespace Tavrisk {
namespace {

using Definition = AnimatorDefinition;

constexpr std::string_view kFolder = "animators";
/// How soon an event that a state must raise "at once" fires, in normalised time.
constexpr float kAtOnce = 0.05F;

/// The fighter in both of its looks.
const std::vector<std::string> kFighters{"fighter", "fighter_jetpack"};
const std::vector<std::string> kWarlord{"warlord"};
const std::vector<std::string> kCaster{"caster"};
const std::vector<std::string> kWorm{"worm"};
const std::vector<std::string> kDialogBox{"dialog_box"};
/// Its death state sinks it by itself.
constexpr std::string_view kCrawler = "crawler";

enum class Ending {
    any,
    /// Leaves by itself when it has played.
    exits,
    /// Nothing takes it away by itself before it has played once: its code or a hit ends it.
    holds,
};

/// What one or more states of some animators must be.
struct StateRule {
    std::vector<std::string> animators;
    std::vector<std::string_view> states;
    std::vector<std::string_view> behaviours = {};
    /// Raised in this order.
    std::vector<std::string_view> events = {};
    /// The first of `events` fires by `kAtOnce`.
    bool eventsAtOnce = false;
    Ending ending = Ending::any;
    /// The state that the end leads to, when it matters.
    std::string_view endsIn = {};
};

/// An enemy animator is one that scratches; a trap may snap on the same trigger.
bool IsEnemy(const Definition& animator) { return animator.layers.front().FindState("scratch1") != Definition::kNone; }

std::vector<std::string> Enemies(const Content& content) {
    std::vector<std::string> names = content.Names(kFolder);
    std::erase_if(names, [&](const std::string& name) { return !IsEnemy(content.Load<Definition>(kFolder, name)); });
    return names;
}

std::vector<StateRule> StateRules(const Content& content) {
    const std::vector<std::string> enemies = Enemies(content);
    std::vector<std::string> sinking = enemies;
    std::erase(sinking, kCrawler);
    sinking.insert(sinking.end(), kCaster.begin(), kCaster.end());
    const std::vector<std::string_view> strokes{
        "Slash_R_w",       "Slash_L_w",       "Slash_V_w",       "Slash_Thrust_w",       "Slash_Charged",
        "Slash_R_w_blend", "Slash_L_w_blend", "Slash_V_w_blend", "Slash_Thrust_w_blend", "Slash_Charged_blend"};
    const std::vector<std::string_view> shots{"static_shoot",         "static_shoot_l",      "static_shoot_r",
                                              "static_shoot_b",       "static_shoot_blend",  "static_shoot_l_blend",
                                              "static_shoot_r_blend", "static_shoot_b_blend"};
    return {
        // Each stroke forgets whom the last one hurt.
        {.animators = kFighters,
         .states = strokes,
         .behaviours = {"SlashStateBehaviour", "SlashStateBehaviourHitReset"}},
        {.animators = kFighters, .states = shots, .events = {"PlayMuzzle"}, .eventsAtOnce = true},
        {.animators = kFighters, .states = {"hit"}, .ending = Ending::exits},
        {.animators = kFighters, .states = {"Combo_Slash_Up_Intro"}, .behaviours = {"SlashStateBehaviourHitReset"}},
        {.animators = kFighters,
         .states = {"Combo_Slam"},
         .events = {"EnemyFall", "EnemyDown"},
         .ending = Ending::exits,
         .endsIn = "Idle_w"},
        {.animators = kFighters,
         .states = {"Slash_360_End", "Combo_Spin_End"},
         .behaviours = {"SlashStateBehaviourComboExit"},
         .ending = Ending::exits},
        {.animators = kFighters, .states = {"Slash_finish1"}, .ending = Ending::exits},
        {.animators = kFighters,
         .states = {"Super_Slash_V", "Super_Hearthquake", "Winner"},
         .events = {"Trigger"},
         .ending = Ending::exits},
        {.animators = kFighters, .states = {"power_up"}, .events = {"HandFX", "End"}},

        {.animators = enemies, .states = {"scratch1"}, .events = {"Attack"}, .ending = Ending::exits},
        {.animators = enemies,
         .states = {"hit", "escape_beast", "intro_summon", "intro_drop", "intro_roar", "charge_init"},
         .ending = Ending::exits},
        {.animators = enemies, .states = {"fall_down"}, .ending = Ending::exits, .endsIn = "fall_to_stand"},
        {.animators = enemies, .states = {"fall_to_stand"}, .ending = Ending::holds},
        // A wave ends when its last corpse has sunk.
        {.animators = sinking, .states = {"death"}, .events = {"StartSinking"}},
        {.animators = enemies, .states = {"atk_vanish"}, .events = {"Earthquake"}},
        {.animators = enemies, .states = {"throw_bomb"}, .events = {"ThrowBomb"}},

        {.animators = kWarlord,
         .states = {"Atk_Boom_Boom", "Atk_Boom_Boom 1", "Atk_Punch", "Atk_Fire_Balls", "Atk_Summon", "Hit"},
         .ending = Ending::exits,
         .endsIn = "Idle"},
        {.animators = kWarlord, .states = {"Atk_Boom_Hard"}, .events = {"FinalAttack"}},
        // Nothing else disarms a boss whose attack is cut short.
        {.animators = kWarlord,
         .states = {"Idle", "Hit", "Defeat", "Atk_Boom_Hard"},
         .events = {"DisableHandDamage"},
         .eventsAtOnce = true},
        {.animators = kCaster, .states = {"laser", "shoot"}, .ending = Ending::holds},
        {.animators = kCaster, .states = {"atk_summon_Intro", "hit"}, .ending = Ending::exits},
        // Nothing but the laser clip switches the beam.
        {.animators = kCaster, .states = {"laser"}, .events = {"StartLaser", "StopLaser"}},
        {.animators = kWorm,
         .states = {"Atk_Rush", "Atk_Tail", "Atk_Poison", "Hit"},
         .ending = Ending::exits,
         .endsIn = "Idle"},
        {.animators = kWorm, .states = {"Idle", "Hit", "Death"}, .events = {"StopDamages"}, .eventsAtOnce = true},
        {.animators = kWorm, .states = {"Idle", "Hit", "Death"}, .events = {"StopTailDamage"}, .eventsAtOnce = true},
        // The box types only while it shows its text.
        {.animators = kDialogBox, .states = {"dialogBox_in"}, .ending = Ending::exits, .endsIn = "AnimateText"},
    };
}

/// Taken without any parameter.
bool IsByItself(const Definition::Transition& transition) { return transition.conditions.empty(); }

class Examiner {
public:
    Examiner(const Content& content, std::vector<std::string>& faults) : content(content), faults(faults) {}

    void Examine(const StateRule& rule) {
        for (const std::string& animator : rule.animators) {
            if (!Open(animator)) continue;
            for (const std::string_view state : rule.states) {
                if (const Definition::Layer* layer = LayerOf(state)) Examine(rule, *layer, Find(*layer, state));
            }
        }
    }

    /// Every state that `from` can lead to leaves by itself until `to` is reached, which it must be.
    void ExpectLeadsTo(std::string_view animator, std::string_view from, std::string_view to) {
        if (!Open(animator)) return;
        const Definition::Layer* layer = LayerOf(from);
        if (!layer || !LayerOf(to)) return;
        std::set<int> seen;
        std::vector<int> waiting{layer->FindState(from)};
        bool arrives = false;
        while (!waiting.empty()) {
            const Definition::State& state = layer->states[waiting.back()];
            waiting.pop_back();
            if (state.name == to) {
                arrives = true;
                continue;
            }
            if (std::ranges::none_of(state.transitions, IsByItself)) Fault(state.name, "never leads to '{}'", to);
            for (const Definition::Transition& transition : state.transitions) {
                if (seen.insert(transition.target).second) waiting.push_back(transition.target);
            }
        }
        if (!arrives) Fault(from, "never leads to '{}'", to);
    }

    /// A parameter of the given name sends every state of the first layer to `to`, at once, so that code sees `to`
    /// current in the same frame.
    void ExpectFromAnyState(std::string_view animator, std::string_view parameter, std::string_view to) {
        if (!Open(animator)) return;
        const Definition::Layer& layer = definition->layers.front();
        const int wanted = definition->FindParameter(parameter);
        const auto isIt = [&](const Definition::Transition& transition) {
            return layer.states[transition.target].name == to && transition.after == 0 &&
                   std::ranges::any_of(transition.conditions, [&](const Definition::Condition& condition) {
                       return condition.parameter == wanted && condition.wanted;
                   });
        };
        if (wanted == Definition::kNone || std::ranges::none_of(layer.anyState, isIt))
            Fault("any state", "'{}' does not lead to '{}'", parameter, to);
    }

    /// The parameter is set by code for other readers; a transition on it would cut clips short.
    void ExpectUnused(std::string_view animator, std::string_view parameter) {
        if (!Open(animator)) return;
        const int unused = definition->FindParameter(parameter);
        const auto uses = [&](const Definition::Transition& transition) {
            return std::ranges::count(transition.conditions, unused, &Definition::Condition::parameter) > 0;
        };
        for (const Definition::Layer& layer : definition->layers) {
            if (std::ranges::any_of(layer.anyState, uses)) Fault("any state", "must not follow '{}'", parameter);
            for (const Definition::State& state : layer.states) {
                if (std::ranges::any_of(state.transitions, uses)) Fault(state.name, "must not follow '{}'", parameter);
            }
        }
    }

    /// Each layer above the first rests in a state that moves nothing.
    void ExpectUpperLayersRestEmpty(std::string_view animator) {
        if (!Open(animator)) return;
        for (const Definition::Layer& layer : definition->layers | std::views::drop(1)) {
            const Definition::State& rest = layer.states[layer.defaultState];
            if (!rest.clip.tracks.empty() || !rest.clip.events.empty())
                Fault(rest.name, "a layer's rest must be empty");
        }
    }

private:
    bool Open(std::string_view animator) {
        name = animator;
        if (!content.Has(kFolder, animator)) {
            faults.push_back(fmt::format("animator '{}' is missing", animator));
            return false;
        }
        definition = &content.Load<Definition>(kFolder, animator);
        return true;
    }

    const Definition::Layer* LayerOf(std::string_view state) {
        for (const Definition::Layer& layer : definition->layers) {
            if (layer.FindState(state) != Definition::kNone) return &layer;
        }
        Fault(state, "is missing");
        return nullptr;
    }

    static const Definition::State& Find(const Definition::Layer& layer, std::string_view state) {
        return layer.states[layer.FindState(state)];
    }

    void Examine(const StateRule& rule, const Definition::Layer& layer, const Definition::State& state) {
        for (const std::string_view behaviour : rule.behaviours) {
            if (std::ranges::none_of(state.behaviours, [&](const TypeInfo* type) { return type->name == behaviour; }))
                Fault(state.name, "lacks the behaviour {}", behaviour);
        }
        ExamineEvents(rule, state);
        const auto ending = std::ranges::find_if(state.transitions, IsByItself);
        if (rule.ending == Ending::exits && ending == state.transitions.end())
            Fault(state.name, "never ends by itself");
        if (rule.ending == Ending::holds) {
            for (const Definition::Transition& transition : state.transitions) {
                if (IsByItself(transition) && transition.after < 1) Fault(state.name, "must hold until it has played");
            }
        }
        if (!rule.endsIn.empty() && ending != state.transitions.end() &&
            layer.states[ending->target].name != rule.endsIn)
            Fault(state.name, "must end in '{}'", rule.endsIn);
    }

    void ExamineEvents(const StateRule& rule, const Definition::State& state) {
        auto event = state.clip.events.begin();
        for (const std::string_view wanted : rule.events) {
            event = std::ranges::find(event, state.clip.events.end(), wanted, &ClipEvent::operation);
            if (event == state.clip.events.end())
                return Fault(state.name, "must raise {}", fmt::join(rule.events, ", "));
            if (rule.eventsAtOnce && wanted == rule.events.front() && event->normalizedTime > kAtOnce)
                Fault(state.name, "must raise {} as it begins", wanted);
            ++event;
        }
    }

    template <class... Args>
    void Fault(std::string_view state, fmt::format_string<Args...> what, Args&&... args) {
        faults.push_back(fmt::format("{}: {}: {}", content.Origin(kFolder, name), state,
                                     fmt::format(what, std::forward<Args>(args)...)));
    }

    const Content& content;
    std::vector<std::string>& faults;
    std::string name;
    const Definition* definition = nullptr;
};

void CheckClips(const Content& content, std::vector<std::string>& faults) {
    if (!IsTheGame(content)) return;
    Examiner examiner(content, faults);
    for (const StateRule& rule : StateRules(content)) examiner.Examine(rule);
    for (const std::string& fighter : kFighters) {
        examiner.ExpectFromAnyState(fighter, "Hit", "hit");
        examiner.ExpectUnused(fighter, "IdleFight");
        examiner.ExpectUnused(fighter, "GoIdle");
        examiner.ExpectUpperLayersRestEmpty(fighter);
        // Every branch of the aerial combo drops the enemy, then lands.
        examiner.ExpectLeadsTo(fighter, "Combo_Slash_Up_Intro", "Combo_Slam");
    }
    for (const std::string& enemy : Enemies(content)) {
        examiner.ExpectFromAnyState(enemy, "Attack1", "scratch1");
        examiner.ExpectFromAnyState(enemy, "Dead", "death");
    }
    examiner.ExpectFromAnyState(kCaster.front(), "Dead", "death");
    // Also from "dialogBox_out", when a line follows the last at once.
    examiner.ExpectFromAnyState(kDialogBox.front(), "FadeIn", "dialogBox_in");
}

const RegisterCheck clips(CheckClips);

}  // namespace
}  // namespace Tavrisk
