#include "game/core/hud/hud_widgets.h"
#include "game/core/hud_manager.h"

namespace Tavrisk {

/// Lets a scene event show a message on the HUD.
class MessageManager : public Component {
public:
    static void DisplayMessage(const std::string& key) {
        const Ref<HUDManager> hud = HUDManager::Find();
        if (hud && hud->messager) hud->messager->DisplayMessage(key);
    }

    static void Describe(Type<MessageManager>& type) { type.Operations<&MessageManager::DisplayMessage>(); }
};

namespace {
const Register<MessageManager> types;
}

}  // namespace Tavrisk
