/*
 * Runs an endless battle on a single wave that is refilled each time it is cleared. The wave is
 * built from the current size and window, and those numbers are then moved on for the next one, so
 * the difficulty is carried between waves by `enemyCount`, `curRndSize` and `cursor`. The checks
 * made at build time let the later code index, divide and take the first wave without testing.
 */
#include "game/levels/survival/survival_battle_manager.h"

#include "game/encounters/waves/enemy_wave.h"

namespace Tavrisk {
namespace {

const Register<SurvivalBattleManager> types;

constexpr int kFewestTemplates = 3;

/// A normal draw by the polar method, clamped to the bounds, which lie three deviations from its mean.
float RandomGaussian(float minValue, float maxValue) {
    constexpr float kDeviations = 3;
    float u = 0;
    float s = 0;
    // Zero would break the logarithm and the division, and a point beyond the unit circle would
    // put a negative number under the root.
    while (s <= 0 || s >= 1) {
        u = 2 * Random().Unit() - 1;
        const float v = 2 * Random().Unit() - 1;
        s = v * v + u * u;
    }
    const float mean = (minValue + maxValue) / 2;
    return Clamp(mean + (maxValue - mean) / kDeviations * u * std::sqrt(-2 * std::log(s) / s), minValue, maxValue);
}

/// Each place in turn swaps with one drawn from itself to the end.
void ShufflePoints(std::vector<Ref<Object>>& points) {
    const int count = static_cast<int>(points.size());
    for (int index = 0; index < count; ++index) std::swap(points[index], points[Random().Range(index, count)]);
}

}  // namespace

void SurvivalBattleManager::Describe(Type<SurvivalBattleManager>& type) {
    using T = SurvivalBattleManager;
    type.Base<BattleManager>()
        .Fields<&T::enemyTemplates, &T::spawnPoints, &T::maxEnemiesInWave, &T::spawnDelay, &T::minRndSize>()
        .Fields<&T::maxRndSize, &T::enemyCount, &T::curRndSize, &T::cursor>();
}

void SurvivalBattleManager::OnBuild(Reader& reader) {
    if (std::ssize(enemyTemplates) < kFewestTemplates || spawnPoints.empty() || enemyWaves.empty())
        reader.Fail("survival needs a wave, a spawn point and three enemy templates");
}

void SurvivalBattleManager::OnStart() {
    CreateWave();
    BattleManager::OnStart();
}

void SurvivalBattleManager::EndBattle() {
    spawnerIndex = 0;
    CreateWave();
    PayComboBonus();
}

void SurvivalBattleManager::CreateWave() {
    EnemyWave& wave = *enemyWaves.front();
    wave.enemySpawnList.clear();
    ShufflePoints(spawnPoints);
    // Points are dealt in turn after the shuffle: with 4 points the fifth enemy shares the first
    // one's. At a `spawnDelay` of 0.2 the delays run 0, 0.2, 0.4.
    for (int index = 0; index < enemyCount; ++index) {
        wave.enemySpawnList.push_back(
            std::make_shared<EnemySpawn>(EnemySpawn{.enemyTemplate = GetEnemyTemplate(),
                                                    .spawnPoint = spawnPoints[index % spawnPoints.size()],
                                                    .delay = spawnDelay * static_cast<float>(index)}));
    }
    wave.Reset();
    wave.SetEnabled(true);
    PrepareNextWave();
}

void SurvivalBattleManager::PrepareNextWave() {
    enemyCount = std::min(enemyCount + 1, maxEnemiesInWave);
    // With the defaults the first ten waves use widths 1 to 10 from the start of the list, and the
    // eleventh uses width 5 from index 5.
    if (++curRndSize <= maxRndSize) return;
    curRndSize = minRndSize;
    cursor += minRndSize;
}

TemplateId SurvivalBattleManager::GetEnemyTemplate() {
    const int count = static_cast<int>(enemyTemplates.size());
    // The window stops moving three places from the end: with 12 templates a cursor of 10 falls
    // back to 9, and the window reaches no further than index 11.
    cursor = std::min(cursor, count - kFewestTemplates);
    const int high = std::min(cursor + curRndSize, count - 1);
    return enemyTemplates[static_cast<int>(RandomGaussian(static_cast<float>(cursor), static_cast<float>(high)))];
}

}  // namespace Tavrisk
