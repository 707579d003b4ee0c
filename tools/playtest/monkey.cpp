#include "playtest/monkey.h"

#include <set>

#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/levels/level_manager.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/autopilot/shopping.h"
#include "playtest/stray_fingers.h"

namespace Tavrisk {
namespace {

/// A stretch of one behaviour: how many frames it lasts at most, and the chance that a stray finger lands in each.
struct Spell {
    int frames;
    float touchChance;
};
constexpr Spell kSteering{1500, 0.01f};
constexpr Spell kFlailing{240, 0.12f};

/// The fighter can be played: it is alive in a level that is not paused.
bool IsPlaying() {
    return HUDManager::Find() && !HUDManager::Statics().gamePaused && Pilot::Fighter() && Pilot::Fighter()->IsAlive();
}

/// What a player would call broken, although the game logs nothing; empty when all is well.
std::string_view SilentFault() {
    constexpr float kBelowAnyGround = -100;
    const Ref<HUDManager> hud = HUDManager::Find();
    if (Clock::Scale() < 1 && !(hud && hud->pausePanel->IsActive())) return "time is slowed outside the pause menu";
    if (!(Pilot::Position().y > kBelowAnyGround)) return "the fighter has left the world";
    return {};
}

/// Takes turns at flailing and, in a level, at steering on as the autopilot does while stray fingers get in its way.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed, int frames)
        : game(game), pilot(game), random(~seed), fingers(game.GetEngine(), random), framesLeft(frames) {}

    void Run() {
        while (framesLeft > 0) {
            Flail();
            if (framesLeft > 0 && IsPlaying()) Steer();
        }
    }

    std::set<std::string> scenes{Engine::Current().SceneName()};
    int framesPlayed = 0;

private:
    void Flail() {
        Begin(kFlailing);
        do {
            game.Step();
        } while (GoesOn());
    }

    void Steer() {
        Begin(kSteering);
        try {
            pilot.PlayUntil([this] { return !GoesOn() || !IsPlaying(); }, kSteering.frames * Engine::kFrameTime + 1);
        } catch (const PlaytestFailure& failure) {
            // With fingers in its way the pilot proves nothing about the level by getting stuck.
            LogInfo("The monkey is {}", failure.what());
            pilot.touch.ReleaseAll();
        }
    }

    void Begin(Spell spell) {
        spellLeft = random.Range(1, spell.frames + 1);
        touchChance = spell.touchChance;
    }

    /// Counts the frame just run and sets the fingers for the next; false when the spell is over.
    bool GoesOn() {
        scenes.insert(game.GetEngine().SceneName());
        WatchForFaults();
        const bool playing = IsPlaying();
        framesPlayed += playing ? 1 : 0;
        fingers.Act(touchChance, playing);
        return --framesLeft > 0 && --spellLeft > 0;
    }

    void WatchForFaults() {
        // Longer than any slow motion.
        constexpr int kFramesTolerated = 20 * 60;
        const std::string_view fault = SilentFault();
        framesAtFault = fault.empty() ? 0 : framesAtFault + 1;
        if (framesAtFault == kFramesTolerated) LogError("In {}, {}", game.GetEngine().SceneName(), fault);
    }

    Playthrough& game;
    Pilot pilot;
    /// A stream of its own, so that the game's randomness is left alone.
    RandomSource random;
    StrayFingers fingers;
    int framesLeft;
    int spellLeft = 0;
    int framesAtFault = 0;
    float touchChance = 0;
};

/// A story level is begun as a player would come to it: with starting gear, the monkey would not pass its first battle.
void ArriveEquipped(Playthrough& game, const std::string& scene) {
    LevelManager::InitLevels();
    for (LevelId id = kFirstLevel; const std::shared_ptr<Level> level = LevelManager::FindLevel(id); id = id.Next()) {
        if (level->sceneName != scene || level->comingSoon) continue;
        EquipForLevel(id);
        game.Restart(scene);
        return LevelManager::SetCurrentLevel(id);
    }
}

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
    if (!options.scene.empty()) ArriveEquipped(game, options.scene);
    Monkey monkey(game, options.seed, frames);
    monkey.Run();
    LogInfo("The monkey played for {} frames, and saw {}", monkey.framesPlayed, fmt::join(monkey.scenes, ", "));
    return {.frames = frames,
            .framesPlayed = monkey.framesPlayed,
            .scenes = static_cast<int>(monkey.scenes.size()),
            .errors = game.Errors(),
            .digest = DigestOf(game.GetEngine())};
}

}  // namespace Tavrisk
