#include "engine/input/input_system.h"
#include "engine/ui/graphics.h"

namespace Tavrisk {
namespace {

/// Shows the key that stands for a control, as it is printed on the player's keyboard, unless they play by touch.
class KeyCap : public Component {
public:
    std::string key;
    Ref<Object> cap;
    /// Without one the cap keeps the text that it has.
    Ref<Text> label;

    static void Describe(Type<KeyCap>& type) { type.Fields<&KeyCap::key, &KeyCap::cap, &KeyCap::label>(); }

private:
    void OnEnable() override {
        if (label) label->text = PerEngine<InputSystem>().LegendOf(key);
        OnFrame();
    }

    void OnFrame() override { cap->SetActive(!PerEngine<InputSystem>().touchScreenInUse); }
};

const Register<KeyCap> types;

}  // namespace
}  // namespace Tavrisk
