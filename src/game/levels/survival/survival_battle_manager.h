#pragma once

#include "game/levels/battles/battle_manager.h"

namespace Tavrisk {

/// An endless battle: its one wave is rebuilt after every clear, one enemy larger and drawn from later in the list.
class SurvivalBattleManager : public BattleManager {
public:
    /// From the weakest to the strongest; at least three.
    std::vector<TemplateId> enemyTemplates;
    std::vector<Ref<Object>> spawnPoints;
    int maxEnemiesInWave = 100;
    float spawnDelay = 0.2f;
    /// Kinds are drawn from a window of the list, which widens to `maxRndSize` and then moves on by `minRndSize`.
    int minRndSize = 5;
    int maxRndSize = 10;

    /// The size of the next wave.
    int enemyCount = 1;
    /// The window's width and start.
    int curRndSize = 1;
    int cursor = 0;

    void EndBattle() override;

    static void Describe(Type<SurvivalBattleManager>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnStart() override;

    void CreateWave();
    void PrepareNextWave();
    TemplateId GetEnemyTemplate();
};

}  // namespace Tavrisk
