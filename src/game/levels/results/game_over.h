#pragma once

#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Button;
class Health;
class Text;

/// Plays the game-over animation beside it while the fighter is dead.
class GameOverManager : public Component {
public:
    /// The fighter to watch; when absent, the local one.
    Ref<Health> playerHealth;

    static void Describe(Type<GameOverManager>& type);

private:
    void OnFrame() override;
};

/// Offers a player who keeps failing an unfinished level to skip it.
class GameOverSkipper : public AdDisplayer {
public:
    /// The offer.
    Ref<Object> RetryGroup;
    Ref<Text> countText;
    Ref<Button> button;
    /// "yyyy/MM/dd".
    std::string currentDate;

    /// Granted at once: on purpose it shows no video and uses up none of the day's skips.
    void SkipLevel() { OnAdComplete(true); }

    static void Describe(Type<GameOverSkipper>& type);

private:
    void OnStart() override;
    void OnAdComplete(bool rewarded) override;
};

}  // namespace Tavrisk
