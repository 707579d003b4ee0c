/*
 * Keeps a streak of hits alive while they follow one another within a time window, and turns its
 * length into a rank. A hit raises the count, refreshes the HUD and, from 101 on, unlocks an
 * achievement. The frame update advances the component's own clock and zeroes the count once the
 * window has passed. The count is shared through `Statics`, so the rank can be read without an
 * instance.
 */
#include "game/player_gear/combo_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/achievement_ids.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/levels/network/player_network.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

const Register<ComboManager> types;

using enum ComboManager::COMBO_TYPE;

struct Rank {
    int fromHits;
    ComboManager::COMBO_TYPE type;
    const char* message;
    Color color;
};

constexpr int kMasterHits = 101;
// Must stay in descending order, because the first row reached wins: 17 hits fail the rows down to
// 20 and match 15, CRAZY. The top four rows share a type and differ only in message and colour.
constexpr Rank kRanks[] = {
    {kMasterHits, MARVELOUS, "ANY CHEAT CODE ?", {1, 0, 0}},
    {76, MARVELOUS, "YOU ROCK !!!!", {0.6f, 0, 1}},
    {51, MARVELOUS, "INSANE !!!!", {0, 0.8f, 0.1f}},
    {30, MARVELOUS, "MARVELOUS !!!", {1, 1, 0.4f}},
    {20, AMAZING, "AMAZING !!", {0, 0.5f, 1}},
    {15, CRAZY, "CRAZY !!", {0.9f, 0.5f, 0.5f}},
    {10, GREAT, "GREAT !", {1, 0.7f, 0}},
    {5, NICE, "NICE", {0.3f, 0.8f, 0.5f}},
};
constexpr Rank kUnranked{0, NONE, "", kWhite};

const Rank& RankOf(int hits) {
    for (const Rank& rank : kRanks) {
        if (hits >= rank.fromHits) return rank;
    }
    return kUnranked;
}

}  // namespace

void ComboManager::Describe(Type<ComboManager>& type) {
    using T = ComboManager;
    type.Fields<&T::maxTimeBetweenAttacks, &T::HUD>()
        .SharedFields<&Shared::hitCount, &Shared::battleBonus>()
        .Operations<&T::Hit>();
}

void ComboManager::HitNetwork(int playerNetId) {
    if (const Ref<PlayerNetwork> player = GameManager::FindPlayerNetwork(playerNetId)) player->ComboHit();
}

ComboManager::COMBO_TYPE ComboManager::GetComboType() { return RankOf(Statics().hitCount).type; }

void ComboManager::OnStart() {
    if (!HUD) HUD = FindWithTag("HUD");
}

void ComboManager::OnFrame() {
    // On purpose the physics step and not the frame time: the window is tuned to it.
    currentTime += Clock::PhysicsStep();
    if (currentTime - lastAttackTime > maxTimeBetweenAttacks) Reset();
}

void ComboManager::Hit() {
    int& hitCount = Statics().hitCount;
    // The first hit of a streak counts however long ago the last one was; later ones must fall
    // within the window.
    if (hitCount == 0 || currentTime - lastAttackTime < maxTimeBetweenAttacks) {
        Show(++hitCount);
        if (hitCount >= kMasterHits) PerEngine<Achievements>().Unlock(AchievementIds::comboMaster);
    }
    lastAttackTime = currentTime;
}

void ComboManager::Show(int count) const {
    const Ref<HUDManager> hud = HUD ? HUD->Get<HUDManager>() : nullptr;
    if (!hud) return;
    if (hud->hitTextMsg) {
        hud->hitTextMsg->text = RankOf(count).message;
        hud->hitTextMsg->color = RankOf(count).color;
    }
    // A single hit only updates the rank text, which is empty below 5 hits; the counter and its
    // animation start at the second.
    if (count <= 1) return;
    if (hud->hitText) hud->hitText->text = fmt::format("{} Hits !", count);
    if (const Ref<Animator> anim = hud->Get<Animator>()) anim->SetTrigger("Hit");
}

}  // namespace Tavrisk
