/*
 * Polls one number each frame, writes it to a text and replays an animation when it changes. An
 * orb counter also stores itself in the per-engine state, where the static ShowScore finds it.
 */
#include "game/levels/pickups/score_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"

namespace Tavrisk {
namespace {

const Register<ScoreManager> types;

}  // namespace

void ScoreManager::Describe(Type<ScoreManager>& type) {
    using T = ScoreManager;
    type.Fields<&T::checkDiamonds, &T::text>().SharedFields<&Shared::score>().Operations<&T::ShowScore>();
}

void ScoreManager::ShowScore() {
    if (Statics().instance) Statics().instance->Bounce();
}

void ScoreManager::OnStart() {
    if (!text) text = GetBelow<Text>();
    // Starting from the present value keeps the first frame from bouncing.
    prevScore = Shown();
    if (!checkDiamonds) Statics().instance = this;
}

void ScoreManager::OnFrame() {
    const int value = Shown();
    // Orbs bounce on a change either way, gems only when they exceed prevScore.
    if (checkDiamonds ? value > prevScore : value != prevScore) {
        Bounce();
        prevScore = value;
    }
    if (text) text->text = std::to_string(value);
}

int ScoreManager::Shown() const { return checkDiamonds ? DataManager::Statics().money : Statics().score; }

void ScoreManager::Bounce() const {
    if (const Ref<Animator> anim = Get<Animator>()) anim->Replay("OrbCounter_Show");
}

}  // namespace Tavrisk
