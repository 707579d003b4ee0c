#pragma once

#include "engine/audio/audio_source.h"
#include "game/encounters/waves/enemy_wave.h"  // IWYU pragma: export

namespace Tavrisk {

/// Beside a wave: the minions that its bosses call in this arena, in place of their own. One list for each life tier.
class ArenaSummons : public Component {
public:
    std::vector<std::vector<TemplateId>> tiers;

    static void Describe(Type<ArenaSummons>& type);
};

/// What a boss calls to its side, and where. A summoning state inherits it.
struct Summoner {
    /// Seconds from the start of the attack to the minions' arrival.
    static constexpr float SUMMON_DELAY = 1;

    TemplateId SummonFXTemplate;
    SoundId summonClip;
    /// One for each life tier.
    std::vector<SummonWave> summonWaves;
    std::vector<Ref<Object>> summonPoints;

    /// 0 above 80% of its life, and one more below each further fifth, up to 3.
    static std::size_t TierOf(const Health& boss);

    /// Takes the points of the boss's wave from `firstPoint` on, and the arena's minions when it names any.
    void AdoptArena(const Health& boss, std::size_t firstPoint);
    /// Makes the minions of the boss's present tier, facing `opponent`; none without a point or without that tier.
    std::vector<Ref<Health>> Summon(const Health& boss, Ref<Object> opponent) const;

private:
    Ref<Health> SummonOne(const TemplateId& kind, Vec3 position, const Health& boss, Ref<Object> opponent) const;
};

}  // namespace Tavrisk
