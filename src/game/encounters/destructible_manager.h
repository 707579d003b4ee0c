#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

/// The scene's registry of destructible props, by object path.
class DestructibleManager : public NetComponent {
public:
    struct Shared {
        std::map<std::string, Ref<Object>> destructibles;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    static void Reset() { Statics().destructibles.clear(); }
};

}  // namespace Tavrisk
