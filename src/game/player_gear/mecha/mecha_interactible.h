#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

/// The boarding side of the walking mecha.
class Mecha_Interactible : public NetComponent {
public:
    struct Shared {
        bool mechaPiloting = false;
        /// The local player pilots a mecha that has a heat gauge.
        bool mechaPilotingStatic = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Object> pilot;

    void OnPlayerEnter(Object& playerObj) { pilot = playerObj; }
    void Exit() { pilot = nullptr; }
    /// Unseats the fighter with that view id, on this peer.
    void ExitPlayer(int /*playerViewId*/) { pilot = nullptr; }
};

}  // namespace Tavrisk
