/*
 * Shows the level's title on the HUD, and lets a scene react to whether a given level has been
 * completed.
 */
#include "game/levels/level_title.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/levels/level_manager.h"

namespace Tavrisk {
namespace {
const Register<LevelTitle, LevelStatusChecker> types;
}

void LevelTitle::Describe(Type<LevelTitle>& type) { type.Fields<&LevelTitle::text>().Operations<&LevelTitle::Play>(); }

void LevelTitle::Show(const std::string& title) {
    // The text is optional; the animation plays without it.
    if (text) text->SetText(title);
    Play();
}

void LevelTitle::Play() {
    if (const auto anim = Get<Animator>()) anim->Play("LevelTitle_show");
}

void LevelStatusChecker::Describe(Type<LevelStatusChecker>& type) {
    using T = LevelStatusChecker;
    type.Fields<&T::levelId, &T::onLevelCompleted, &T::onLevelNotCompleted>();
}

void LevelStatusChecker::OnStart() {
    // The lookup builds the catalogue if need be, so this may start before any `LevelManager`. An
    // unknown id raises `onLevelNotCompleted`.
    if (LevelManager::IsLevelCompleted(levelId))
        onLevelCompleted();
    else
        onLevelNotCompleted();
}

}  // namespace Tavrisk
