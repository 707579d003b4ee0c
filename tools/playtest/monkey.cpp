#include "playtest/monkey.h"

#include <set>

#include "engine/input/input.h"
#include "engine/input/touch_driver.h"
#include "engine/ui/controls.h"

namespace Tavrisk {
namespace {

constexpr std::size_t kMostFingers = 3;
constexpr float kTouchChance = 0.12f;  // a frame
constexpr float kAimChance = 0.4f;
constexpr float kTypeChance = 0.1f;
constexpr const char* kTypedPieces[] = {"a", "Z", "7", " ", "@", ".", "é", "<color=", "\b", "\xff"};

/// A way to touch: how long the finger stays at most, and how far it travels at most, in viewport fractions.
struct Manner {
    int frames;
    float travel;
};
constexpr Manner kManners[] = {{4, 0}, {4, 0}, {8, 0}, {15, 0.5f}, {120, 0}, {150, 0.2f}};

/// Fingers with no plan, drawn from a stream of their own so that the game's randomness is left alone.
class Monkey {
public:
    Monkey(Engine& engine, std::uint64_t seed) : driver(engine), random(~seed) {}

    void Act() {
        for (Stroke& stroke : strokes) Continue(stroke);
        std::erase_if(strokes, [](const Stroke& stroke) { return stroke.age > stroke.frames; });
        if (strokes.size() < kMostFingers && random.Unit() < kTouchChance) Begin();
        if (TextInput::Focused() && random.Unit() < kTypeChance) InputFeed::Text(Pick(kTypedPieces));
    }

private:
    struct Stroke {
        int finger;
        Vec2 from;
        Vec2 to;
        int frames;
        int age = 0;
    };

    template <class List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    /// Blind touches would seldom find a menu's few buttons, so some are aimed.
    Vec2 ChoosePoint() {
        std::vector<Vec2> points;
        if (random.Unit() < kAimChance) {
            for (const Ref<Control>& control : FindAll<Control>()) {
                const bool open = control->IsUsable() && TouchDriver::CanReach(control->Self());
                if (open) points.push_back(TouchDriver::PointOf(control->Self()).value_or(Vec2(0)));
            }
        }
        return points.empty() ? Vec2{random.Unit(), random.Unit()} : Pick(points);
    }

    void Begin() {
        const Manner manner = Pick(kManners);
        const Vec2 from = ChoosePoint();
        const Vec2 to = glm::clamp(from + random.InCircle() * manner.travel, 0.0f, 1.0f);
        strokes.push_back({driver.Press(from), from, to, random.Range(1, manner.frames + 1)});
    }

    void Continue(Stroke& stroke) {
        if (++stroke.age > stroke.frames) return driver.Release(stroke.finger);
        const float progress = static_cast<float>(stroke.age) / static_cast<float>(stroke.frames);
        driver.Move(stroke.finger, Lerp(stroke.from, stroke.to, progress));
    }

    TouchDriver driver;
    RandomSource random;
    std::vector<Stroke> strokes;
};

/// An FNV-1a hash of every object's pose and described fields.
class Digest {
public:
    void Add(std::string_view text) {
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
    }

    void Add(const Object& object) {
        Add(ToJson(Value::List{object.Name(), object.IsActiveSelf(), object.LocalPosition(), object.LocalRotation(),
                               object.LocalScale()}));
        for (const auto& component : object.Components()) {
            for (const FieldInfo& field : component->GetType().fields) Add(ToJson(field.write(component->Erased())));
        }
        for (const Object* child : object.ChildSpan()) Add(*child);
    }

    std::string Hex() const { return fmt::format("{:016x}", hash); }

private:
    std::uint64_t hash = 0xcbf29ce484222325U;
};

std::string DigestOf(Engine& engine) {
    Digest digest;
    digest.Add(fmt::format("{} {}", engine.SceneName(), Clock::ExactTime()));
    for (const Ref<Object>& root : RootObjects()) digest.Add(*root);
    return digest.Hex();
}

}  // namespace

std::string MonkeyReport::ToJsonLine() const {
    return fmt::format(R"({{"frames":{},"scenes":{},"errors":{},"digest":"{}"}})", frames, scenes, errors, digest);
}

MonkeyReport RunMonkey(const PlaytestOptions& options, int frames) {
    Playthrough game(options);
    // The game answers these two doings of a player with an error line: sending the account form with no server to
    // answer it, and emptying the name field. With a server, not reaching it is a real finding.
    if (options.server.empty()) game.ExpectError("The server cannot be reached");
    game.ExpectError("Player Name is null or empty");
    Monkey monkey(game.GetEngine(), options.seed);
    std::set<std::string> scenes{game.GetEngine().SceneName()};
    for (int frame = 0; frame < frames; ++frame) {
        monkey.Act();
        game.Step();
        scenes.insert(game.GetEngine().SceneName());
    }
    const std::string digest = DigestOf(game.GetEngine());
    return {frames, static_cast<int>(scenes.size()), game.Errors(), digest};
}

}  // namespace Tavrisk
