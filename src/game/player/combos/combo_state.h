#pragma once

#include "game/player/sword/special_move_state.h"

namespace Tavrisk {

/// The base of the aerial and the ground combo: their grade, their hold on the nearest foe, and their hits.
class ComboState : public SpecialMoveState {
public:
    /// Faces the nearest foe in reach and closes in on it.
    virtual void SetClosestTarget() = 0;
    /// Does nothing; a clip may call it.
    void ResetHit() {}

    static void Describe(Type<ComboState>& type);

protected:
    static constexpr float kLungeMetresPerFrame = 0.2f;

    /// Flashes the screen, sets the clips' speed and starts listening to the sword.
    void BeginCombo(float clipSpeed);
    /// Picks the clips' variant by the combo counter's rank, and plays the first of them.
    void Launch(int comboType, std::string_view intro);
    /// One of the combo counter's ranks, as `Launch` takes them.
    static bool IsComboGrade(int comboType);
    /// Calls `SetClosestTarget` now and, while the trail is drawn, ten times a second.
    void StartTargeting();
    /// Undoes all of the above.
    void FinishCombo();

    /// Deals a sword hit with the combo bonus, under the tag that lets `comboName` break a hexagonal guard.
    void Strike(Health& target, Hit hit, std::string_view comboName) const;

private:
    Routine SetClosestTargetRoutine();
};

}  // namespace Tavrisk
