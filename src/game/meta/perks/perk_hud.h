#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Image;
class Perk;
class PerkButton;

/// The HUD's perk bar: one button for each perk that the local fighter holds.
class PerkHUD : public Component {
public:
    TemplateId perkButtonTemplate;
    float xSpacing = 70;
    std::vector<Ref<PerkButton>> perkButtonInstances;

    void AddPerk(Perk& perk);
    /// Starts the held perk at `index`; false while the fighter is dead.
    static bool Trigger(int index);
    /// Drops a spent perk and its button together, and closes the gap.
    void DestroyPerkButton(int index);

    static void Describe(Type<PerkHUD>& type);

private:
    void Arrange();
};

/// A held perk on the perk bar: a tap starts it, and its gauge then empties.
class PerkButton : public Component {
public:
    /// Its place on the bar, and the perk's among the held perks.
    int index = 0;
    Ref<Image> gauge;
    /// Shows the perk's picture; the image beside the button when unset.
    Ref<Image> icon;
    Ref<Perk> perk;
    Ref<PerkHUD> hud;
    bool started = false;

    void OnClick();

    static void Describe(Type<PerkButton>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void Play(std::string_view state) const;

    bool spent = false;
};

}  // namespace Tavrisk
