#pragma once

#include <map>
#include <memory>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The signs of a super attack on the HUD's strip.
enum class SuperShape { NONE, CIRCLE, SQUARE, TRIANGLE, CROSS };

/// The base of the fighter's super attacks: plain objects that its inventory builds, one of each kind.
class SuperCombo {
public:
    enum class SUPER_TYPE {
        SLASH,
        HEARTHQUAKE,
        MAGICBALLS,
        JETPACK_LASER,
        STUN,
        RANGER_INVOCATION,
        GUNNER_INVOCATION,
        MUSCLE_INVOCATION,
        MOUNTAIN_CAT_INVOCATION,
        NINJA_INVOCATION,
        NONE,
    };

    explicit SuperCombo(Ref<Object> player) : player(player) {}
    virtual ~SuperCombo() = default;

    virtual void Start(bool isServer) = 0;
    /// True while the super still runs.
    virtual bool Update() = 0;
    virtual void Trigger() = 0;

    /// The super points that fill the gauge for it.
    int cost = 2;
    int damage = 10;
    std::vector<SuperShape> sequence;
    Ref<Object> player;
};

using SuperTable = std::map<SuperCombo::SUPER_TYPE, std::shared_ptr<SuperCombo>>;

/// One super of every kind, for that fighter.
SuperTable MakeSuperCombos(Object& player);

}  // namespace Tavrisk
