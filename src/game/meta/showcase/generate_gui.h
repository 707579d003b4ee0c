#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Button;
class ClipPlayer;
class Dropdown;
class ItemsHolder;
class PresetCharacter;

/// One row of the configurator: a dropdown between buttons to its previous and next entries.
class OptionsHolder : public Component {
public:
    Ref<Dropdown> assetList;
    Ref<Button> previousButton;
    Ref<Button> nextButton;

    /// Lists `names` with one selected, and calls `apply` whenever the player picks another.
    void Offer(std::vector<std::string> names, int selected, std::function<void(int)> apply);
    void CheckButtons();

    static void Describe(Type<OptionsHolder>& type);
};

/// Builds the rows of the desktop configurator, which swap a character's models, materials and animation.
class GenerateGUI : public Component {
public:
    Ref<ItemsHolder> itemsHolder;
    Ref<PresetCharacter> presets;
    Ref<ClipPlayer> characterAnimation;
    Ref<Object> leftHolder;
    Ref<Object> rightHolder;
    /// A labelled container of rows, and a row.
    TemplateId assetHolder;
    TemplateId optionHodler;

    static void Describe(Type<GenerateGUI>& type);

private:
    /// What one slot of the character has on screen.
    struct SlotRows {
        Ref<Object> container;
        std::vector<Ref<OptionsHolder>> materialOptions;
    };

    void OnStart() override;

    Ref<Object> AddContainer(Ref<Object> column, const std::string& label) const;
    Ref<OptionsHolder> AddRow(Ref<Object> container) const;
    void AddItemRow(int elementIndex);
    void AddMaterialRow(int elementIndex, int slotIndex);
    void AddPresetsRow();
    void ListAnimationsOf(Ref<ClipPlayer> player);

    void ActivateModel(int elementIndex, int itemIndex);
    void ChangeMaterial(int elementIndex, int slotIndex, int materialIndex);
    void ActivatePreset(int choice);
    void ShowBaseCharacter();
    void LetMouseTurn(Ref<Object> character) const;

    std::vector<SlotRows> slots;
    Ref<OptionsHolder> presetOptions;
    Ref<Object> animationsHolder;
};

}  // namespace Tavrisk
