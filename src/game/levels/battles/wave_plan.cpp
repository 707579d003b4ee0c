#include "engine/audio/audio_source.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"

namespace Tavrisk {

/// One wave as a level writes it: `{"ranger": 2, "gunner": 1, "capsules": true}`.
struct PlannedWave {
    std::vector<TemplateId> enemies;
    bool capsules = false;
    int maxAlive = 6;
    /// Seconds until the first enemy, and between two of them.
    float delay = 0.7f;
    float interval = 0.4f;
    /// The one spawn point that all its enemies use; empty takes them in turn.
    std::string route;

    static void Describe(Type<PlannedWave>& type) {
        using T = PlannedWave;
        type.Fields<&T::capsules, &T::maxAlive, &T::delay, &T::interval, &T::route>();
    }

    /// Every key that is not a field names an enemy template.
    void ReadFrom(const Value& value, Reader& reader) {
        Value options = Value::Map();
        for (const auto& [key, item] : detail::ReadMap(value, reader)) {
            if (TypeOf<PlannedWave>().FindField(key))
                options.Set(key, item);
            else
                ReadEnemies(key, item, reader);
        }
        ReadFields(options, *this, reader);
        if (maxAlive < 1) reader.Fail("maxAlive must be at least 1");
    }

    void ReadEnemies(const std::string& name, const Value& number, Reader& reader) {
        const Reader::Step step(reader, name);
        TemplateId kind;
        std::uint8_t count = 0;
        Read(Value(name), kind, reader);
        Read(number, count, reader);
        enemies.insert(enemies.end(), count, kind);
    }
};

/// Turns a level's short list of waves into the `EnemyWave`s of the battle beside it.
class WavePlan : public Component {
public:
    std::vector<PlannedWave> waves;
    /// Its children are the places where enemies arrive, used in turn. Their own children are a flyer's waypoints.
    Ref<Object> spawnPoints;
    TemplateId introFX;
    TemplateId capsuleTemplate;
    /// Announces each wave after the first.
    SoundId waveClip;
    bool autoKillIfBellow = true;

    static void Describe(Type<WavePlan>& type) {
        using T = WavePlan;
        type.Fields<&T::waves, &T::spawnPoints, &T::introFX, &T::capsuleTemplate, &T::waveClip, &T::autoKillIfBellow>();
    }

private:
    void OnCreate() override {
        std::vector<Ref<EnemyWave>>& enemyWaves = Get<BattleManager>()->enemyWaves;
        for (const PlannedWave& plan : waves) {
            const Ref<EnemyWave> wave = MakeWave(plan, enemyWaves.size() + 1);
            if (!enemyWaves.empty()) wave->onBattleStart.Add(this, [this] { PlaySound(waveClip); });
            enemyWaves.push_back(wave);
        }
        // A battle without any wave would never end.
        if (enemyWaves.empty()) enemyWaves.push_back(MakeWave({}, 1));
    }

    Ref<EnemyWave> MakeWave(const PlannedWave& plan, std::size_t number) {
        const Ref<EnemyWave> wave = CreateObject(fmt::format("Wave{}", number), Self())->Add<EnemyWave>();
        wave->SetEnabled(false);
        wave->maxAlive = plan.maxAlive;
        wave->defaultIntroFX = introFX;
        wave->autoKillIfBellow = autoKillIfBellow;
        wave->onKill.Add(this, &LevelManager::AddEnemyKill);
        for (const TemplateId& kind : plan.enemies) {
            const float delay = plan.delay + plan.interval * static_cast<float>(wave->enemySpawns.size());
            const Ref<Object> point = NextSpawnPoint(plan.route);
            wave->enemySpawns.push_back(std::make_shared<EnemySpawn>(
                EnemySpawn{.enemyTemplate = kind,
                           .spawnPoint = point,
                           .spawnType = plan.capsules ? SpawnType::CAPSULE_CRASH : SpawnType::APPEAR,
                           .capsuleTemplate = capsuleTemplate,
                           .delay = delay,
                           .transforms = point ? point->Children() : std::vector<Ref<Object>>()}));
        }
        return wave;
    }

    Ref<Object> NextSpawnPoint(const std::string& route) {
        if (!spawnPoints || spawnPoints->ChildCount() == 0) return nullptr;
        if (!route.empty()) {
            if (const Ref<Object> named = Self().Find(route)) return named;
            LogError("{} has no route \"{}\"", Self().Path(), route);
        }
        return spawnPoints->Child(pointsUsed++ % spawnPoints->ChildCount());
    }

    int pointsUsed = 0;
};

namespace {
const Register<WavePlan> types;
}

}  // namespace Tavrisk
