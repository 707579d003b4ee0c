#pragma once

#include "playtest/autopilot/pilot.h"

namespace Tavrisk {

/// The pilot's hands in a fight. Each operation sets fingers for the coming frame and runs none, except that a control
/// mode without buttons takes the frames of a whole gesture.
class Fight {
public:
    explicit Fight(Pilot& pilot) : pilot(pilot) {}
    ~Fight() { LetGo(); }

    /// The level's goals may forbid a weapon.
    static bool MayShoot();
    static bool MayStrike();
    /// The living enemies that are worth fighting now, nearest first.
    static std::vector<Ref<Health>> Foes();

    /// Goes on tapping a button, as fast as a thumb can.
    void Drum(std::string_view button);
    /// At whatever the gun is locked on. Gestures have no lock: they aim at `target`, or else at the nearest foe.
    void Shoot(const Health* target = nullptr);
    /// Closes in, shooting on the way, and strikes once within reach.
    void Attack(const Health& foe);
    /// Heads for open ground away from `danger`.
    void BackAway(Vec3 danger);
    void LetGo();

    Pilot& pilot;

private:
    void Pulse(std::string_view button, int framesDown, int framesUp);

    std::string heldButton;
    std::optional<int> finger;
    std::int64_t nextChange = 0;
};

/// Adds the answer to a kind of enemy. It is asked about each foe, nearest first, and returns true when it has set the
/// fingers for this frame; when none does, the nearest foe is attacked.
struct RegisterTactic {
    explicit RegisterTactic(bool (*tactic)(Fight& fight, Health& foe));
};

}  // namespace Tavrisk
