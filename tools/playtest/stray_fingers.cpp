#include "playtest/stray_fingers.h"

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {
namespace {

constexpr std::size_t kMostFingers = 3;
constexpr float kAimChance = 0.6f;
constexpr float kTypeChance = 0.1f;
constexpr const char* kTypedPieces[] = {"a", "Z", "7", " ", "@", ".", "é", "<color=", "\b", "\xff"};

/// A way to touch: how long the finger stays at most, and how far it travels at most, in viewport fractions.
struct Manner {
    int frames;
    float travel;
};
constexpr Manner kManners[] = {{4, 0}, {4, 0}, {4, 0}, {8, 0}, {8, 0}, {15, 0.5f}, {120, 0}, {150, 0.2f}};

/// A frame in a menu is paid for by this many of play; owing more than `kPatience`, the monkey heads for a level.
constexpr int kPlayPerMenuFrame = 3;
constexpr int kPatience = 2500;

/// A button that matters to the time spent playing, and its appeal beside an ordinary control's 1.
struct Leaning {
    std::string_view name;
    float atLeisure;
    float whenRestless;
};
constexpr Leaning kLeanings[] = {{"PauseButton", 0.15f, 0.05f},
                                 {"Quit", 0.7f, 0},
                                 {"GiveUp", 1, 0},
                                 {"Restart", 0.4f, 0.1f},
                                 {"Online", 1, 0},
                                 {"Resume", 1, 30},
                                 {"Retry", 1, 30},
                                 {"Play", 0.3f, 10},
                                 {"OpenWorld", 1, 30},
                                 {"StartButton", 1, 30},
                                 {"Start", 1, 30},
                                 {"NextButton", 1, 30},
                                 {"Continue", 1, 30},
                                 {"Back", 1, 10},
                                 {"Close", 1, 10}};

/// Whatever a finger could reach now: uncovered controls, and the mechanisms and folk in view.
std::vector<Ref<Object>> Targets() {
    std::vector<Ref<Object>> targets;
    for (const Ref<Control>& control : FindAll<Control>()) {
        if (control->IsUsable() && TouchDriver::CanReach(control->Self())) targets.emplace_back(control->Self());
    }
    for (const Ref<ClickableElement>& element : FindAll<ClickableElement>()) {
        if (TouchDriver::PointOf(element->Self())) targets.emplace_back(element->Self());
    }
    return targets;
}

}  // namespace

void StrayFingers::Act(float touchChance, bool playing) {
    inPlay = playing;
    restlessness = std::max(0, restlessness + (playing ? -1 : kPlayPerMenuFrame));
    for (Stroke& stroke : strokes) Continue(stroke);
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.age > stroke.frames; });
    if (strokes.size() < kMostFingers && random.Unit() < touchChance) Begin();
    if (TextInput::Focused() && random.Unit() < kTypeChance) InputFeed::Text(Pick(kTypedPieces));
}

void StrayFingers::Begin() {
    const Manner manner = Pick(kManners);
    const Vec2 from = ChoosePoint();
    const Vec2 to = glm::clamp(from + random.InCircle() * manner.travel, 0.0f, 1.0f);
    strokes.push_back({driver.Press(from), from, to, random.Range(1, manner.frames + 1)});
}

void StrayFingers::Continue(Stroke& stroke) {
    if (++stroke.age > stroke.frames) return driver.Release(stroke.finger);
    const float progress = static_cast<float>(stroke.age) / static_cast<float>(stroke.frames);
    driver.Move(stroke.finger, Lerp(stroke.from, stroke.to, progress));
}

// Blind touches would seldom find a menu's few buttons, so most are aimed.
Vec2 StrayFingers::ChoosePoint() {
    const Vec2 blind{random.Unit(), random.Unit()};
    const Ref<Object> target = random.Unit() < kAimChance ? ChooseTarget() : nullptr;
    if (!target) return blind;
    tried.insert(target->Path());
    return TouchDriver::PointOf(*target).value_or(blind);
}

Ref<Object> StrayFingers::ChooseTarget() {
    Ref<Object> chosen;
    // Choosing nothing has an appeal too, or the pause button would be pressed whenever it is alone on the screen.
    float total = inPlay ? 2 : 0.1f;
    for (const Ref<Object>& target : Targets()) {
        const float appeal = Appeal(*target);
        total += appeal;
        if (random.Unit() * total < appeal) chosen = target;
    }
    return chosen;
}

float StrayFingers::Appeal(const Object& target) {
    constexpr float kCuriosity = 4;
    const auto leaning = std::ranges::find(kLeanings, target.Name(), &Leaning::name);
    if (leaning != std::end(kLeanings)) return restlessness > kPatience ? leaning->whenRestless : leaning->atLeisure;
    return tried.contains(target.Path()) ? 1 : kCuriosity;
}

}  // namespace Tavrisk
