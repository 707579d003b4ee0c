#pragma once

#include "engine/scene/scene.h"
#include "game/levels/level_id.h"

namespace Tavrisk {

class Text;

/// The HUD's banner that names the level as it begins.
class LevelTitle : public Component {
public:
    Ref<Text> text;

    /// Writes the title and plays "LevelTitle_show".
    void Show(const std::string& title);
    void Play();

    static void Describe(Type<LevelTitle>& type);
};

/// Raises one of two events when it starts, by whether a level has ever been completed.
class LevelStatusChecker : public Component {
public:
    LevelId levelId;
    SceneEvent onLevelCompleted;
    SceneEvent onLevelNotCompleted;

    static void Describe(Type<LevelStatusChecker>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
