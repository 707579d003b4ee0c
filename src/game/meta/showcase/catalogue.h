#pragma once

#include "engine/render/renderer.h"

// What the desktop configurator can put on its character.
namespace Tavrisk {

/// The choices for one material slot of a model.
struct Materials {
    std::vector<Material> aviableMaterials;
    int counter = 0;

    static void Describe(Type<Materials>& type);
};

/// One slot of the character, and the models that can fill it.
struct ItemsConfiguration {
    /// An object of the scene, a template to make, or neither for "nothing".
    struct Item {
        Ref<Object> model;
        TemplateId source;
        /// One for each material slot of the model.
        std::vector<Materials> materials;

        std::string Name() const;
        static void Describe(Type<Item>& type);
    };

    std::string displayName;
    /// The parent of models made from templates.
    Ref<Object> slot;
    std::vector<Item> items;
    Ref<Object> currentItem;
    int counter = 0;

    /// That item is an object placed in the scene.
    bool IsPresent(int index) const;
    void ActivateModel(int itemIndex);
    void ChangeMaterial(int slotIndex, int materialIndex);

    static void Describe(Type<ItemsConfiguration>& type);
};

/// The slots of a character; one that starts with a template also offers "nothing".
class ItemsHolder : public Component {
public:
    std::vector<ItemsConfiguration> itemsConfiguration;

    static void Describe(Type<ItemsHolder>& type);

private:
    void OnCreate() override;
};

/// Shows one of several ready-made characters.
class PresetCharacter : public Component {
public:
    std::vector<TemplateId> characters;
    Ref<Object> currentCharacter;

    void ActivateCharacter(int index, Vec3 position);
    void DeactivatePreset();

    static void Describe(Type<PresetCharacter>& type);
};

}  // namespace Tavrisk
