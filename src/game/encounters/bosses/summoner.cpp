/*
 * Calls a boss's minions. AdoptArena first lets the boss's wave replace the points and the lists
 * of enemies; Summon then picks a list by the life the boss has left and spreads its enemies over
 * the shuffled points. Each minion joins the camera targets and, when the boss has a wave, that
 * wave too.
 */
#include "game/encounters/bosses/summoner.h"

#include <array>

#include "engine/net/network.h"
#include "game/core/utils.h"
#include "game/encounters/bosses/boss_state.h"
#include "game/encounters/waves/camera_targets.h"
#include "game/enemies/standard/arrival_states.h"

namespace Tavrisk {
namespace {

const Register<ArenaSummons> types;

/// In double precision: a boss at exactly one of these is, as a float, still just above it.
constexpr std::array<double, 3> kTierFloors{0.8, 0.6, 0.4};

}  // namespace

void ArenaSummons::Describe(Type<ArenaSummons>& type) { type.Fields<&ArenaSummons::tiers>(); }

std::size_t Summoner::TierOf(const Health& boss) {
    const double life = LifeFraction(boss);
    if (life < 0) return 0;
    // Counts the floors already reached, which gives the index into `summonWaves`: half life is
    // under 0.8 and 0.6, so tier 2. Above 0.8 it is 0, and at the lowest life 3.
    return static_cast<std::size_t>(std::ranges::count_if(kTierFloors, [&](double floor) { return life <= floor; }));
}

void Summoner::AdoptArena(const Health& boss, std::size_t firstPoint) {
    if (!boss.wave) return;
    const std::vector<Ref<Object>>& places = boss.wave->miscObjects;
    // `firstPoint` must not exceed the number of places, or the range would begin past its end.
    if (!places.empty()) summonPoints.assign(places.begin() + static_cast<std::ptrdiff_t>(firstPoint), places.end());
    const Ref<ArenaSummons> arena = boss.wave->Get<ArenaSummons>();
    // An arena without tiers leaves the summoner's own waves in force.
    if (!arena || arena->tiers.empty()) return;
    summonWaves.clear();
    for (const std::vector<TemplateId>& tier : arena->tiers) summonWaves.push_back({tier});
}

std::vector<Ref<Health>> Summoner::Summon(const Health& boss, Ref<Object> opponent) const {
    std::vector<Ref<Object>> points = summonPoints;
    // Works on a copy, so the shuffle below does not reorder the stored points either.
    std::erase_if(points, [](const Ref<Object>& point) { return !point; });
    const std::size_t tier = TierOf(boss);
    // Also keeps the remainder below from dividing by zero.
    if (points.empty() || tier >= summonWaves.size()) return {};
    Utils::Shuffle(points);
    std::vector<Ref<Health>> minions;
    // The list's size serves as the running index: with three points, the fourth minion shares the
    // first one's. A failed summoning still adds an empty entry, so callers must test what they
    // get.
    for (const TemplateId& kind : summonWaves[tier].enemyTemplates)
        minions.push_back(SummonOne(kind, points[minions.size() % points.size()]->Position(), boss, opponent));
    return minions;
}

Ref<Health> Summoner::SummonOne(const TemplateId& kind, Vec3 position, const Health& boss, Ref<Object> opponent) const {
    const Ref<Object> minion = Network::Current().Instantiate(kind, position);
    if (!minion) return {};
    AddCameraTarget(*minion);
    const Ref<Health> health = minion->Get<Health>();
    if (health && boss.wave) boss.wave->AddSummoned(*health);
    if (const Ref<State_E_Enter> enter = minion->Get<State_E_Enter>()) enter->Begin("intro_summon", opponent);
    Instantiate(SummonFXTemplate, position - kUp);
    return health;
}

}  // namespace Tavrisk
