#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The projectile of every gun, enemy and trap.
class E_Projectile : public Component {
public:
    struct Shared {
        /// This peer's live copies, by projectile id.
        std::map<std::string, Ref<E_Projectile>> bulletsFired;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
