#pragma once

#include "game/player/fighter_state.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {

/// The fighter flies and fires by itself, and one dragging finger steers it inside a box. The camera looks along -x.
class State_MC_JetPack_Idle : public FighterState, public InventoryUser {
public:
    enum class WeaponType { SINGLE, DOUBLE };

    /// Metres for each pixel of drag.
    float moveSpeed = 0.2f;
    /// The box reaches this far to both sides of the object tagged "JetPackReference", and this far ahead of it.
    float maxX = 7;
    float maxZ = 17;
    /// The muzzle of the single gun, and the two of the double gun.
    Ref<Object> barrel0;
    Ref<Object> barrel1;
    Ref<Object> barrel2;
    WeaponType weaponType = WeaponType::SINGLE;
    /// The gun is silent while it is active.
    Ref<Object> laser;

    Ref<Object> referencePoint;
    bool startFiring = false;
    int bulletIdCount = 0;

    bool IsDefault() const override { return true; }
    void OnUpdate() override;
    void OnExit() override { prevPosition.reset(); }
    void LoadFromInventory() override;
    void StartFiring() { startFiring = true; }

    static void Describe(Type<State_MC_JetPack_Idle>& type);

private:
    void OnInit() override;

    void Fire();
    bool FireFrom(Ref<Object> barrel, bool force);
    void Steer();
    void Drag(Vec2 pixels);
    void KeepInBox();

    Ref<Gun> gun;
    /// Unset until the finger has been seen, which may be after it came down.
    std::optional<Vec2> prevPosition;
};

}  // namespace Tavrisk
