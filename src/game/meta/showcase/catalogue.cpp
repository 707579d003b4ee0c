/*
 * Switches the models and materials shown in a set of slots, and spawns one preset character at a
 * time. An entry is either an object already in the scene, which is shown and hidden, or a
 * template, which is instantiated under the slot. The slot's counter holds the chosen index and
 * currentItem the object on show; ChangeMaterial relies on ActivateModel having set both.
 */
#include "game/meta/showcase/catalogue.h"

#include "engine/render/model.h"

namespace Tavrisk {
namespace {
const Register<ItemsHolder, PresetCharacter> types;
}

void Materials::Describe(Type<Materials>& type) { type.Fields<&Materials::aviableMaterials, &Materials::counter>(); }

void ItemsConfiguration::Item::Describe(Type<Item>& type) {
    type.Fields<&Item::model, &Item::materials>().Field<&Item::source>("template");
}

std::string ItemsConfiguration::Item::Name() const {
    if (model) return model->Name();
    return source ? source.Name() : "None";
}

void ItemsConfiguration::Describe(Type<ItemsConfiguration>& type) {
    using T = ItemsConfiguration;
    type.Fields<&T::displayName, &T::slot, &T::items, &T::counter>();
}

// True only for an entry with a scene object; a template or an empty entry gives false even when
// its index is valid.
bool ItemsConfiguration::IsPresent(int index) const {
    return index >= 0 && index < std::ssize(items) && items[index].model;
}

void ItemsConfiguration::ActivateModel(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= std::ssize(items)) {
        LogInfo("Element index out of range. index: {} | items count: {} | Name: {}", itemIndex, items.size(),
                displayName);
        return;
    }
    // The chosen item decides: an object of the scene only hides the scene object shown before, so that it can be
    // chosen again, while a template replaces whatever is shown.
    const Item& chosen = items[itemIndex];
    if (IsPresent(itemIndex)) {
        if (IsPresent(counter)) items[counter].model->SetActive(false);
        chosen.model->SetActive(true);
        currentItem = chosen.model;
    } else {
        if (currentItem) currentItem->Destroy();
        if (chosen.source && slot) currentItem = InstantiateUnder(chosen.source, slot);
    }
    // Stored last, because the branch above still needs the old index to hide the previous scene
    // object.
    counter = itemIndex;
}

void ItemsConfiguration::ChangeMaterial(int slotIndex, int materialIndex) {
    const Ref<Model> model = currentItem ? currentItem->Get<Model>() : nullptr;
    // With nothing on show, or no Model on it, the stored material choice stays as it was too.
    if (!model) return;
    Materials& choices = items[counter].materials.at(slotIndex);
    choices.counter = materialIndex;
    model->MaterialAt(slotIndex) = choices.aviableMaterials.at(materialIndex);
}

void ItemsHolder::Describe(Type<ItemsHolder>& type) { type.Fields<&ItemsHolder::itemsConfiguration>(); }

void ItemsHolder::OnCreate() {
    for (ItemsConfiguration& slot : itemsConfiguration) {
        if (slot.IsPresent(0)) continue;
        // Index 0 comes to mean "nothing worn" where the first entry is no scene object: the empty
        // item goes in front, and a template at 0 moves to 1. Callers that count entries must
        // allow for this shift. An empty list gets the entry as well.
        slot.items.insert(slot.items.begin(), ItemsConfiguration::Item());
        slot.counter = 0;
    }
}

void PresetCharacter::Describe(Type<PresetCharacter>& type) {
    using T = PresetCharacter;
    type.Fields<&T::characters, &T::currentCharacter>().Operations<&T::DeactivatePreset>();
}

void PresetCharacter::ActivateCharacter(int index, Vec3 position) {
    // The check comes before the removal, so a bad index leaves the present character standing.
    if (index < 0 || index >= std::ssize(characters)) return;
    DeactivatePreset();
    currentCharacter = Instantiate(characters[index], position, Rotation());
}

void PresetCharacter::DeactivatePreset() {
    if (currentCharacter) currentCharacter->Destroy();
    // Cleared so that a second call does not destroy the same character again.
    currentCharacter = nullptr;
}

}  // namespace Tavrisk
