/*
 * Builds the configurator's rows at the start and carries each choice from a dropdown to the
 * character. A pick runs the callback given to Offer, which changes a slot's model or material,
 * the preset, or the clip being played. The base character and the presets take turns on screen:
 * the base object's active flag records whose turn it is, and any model or material change brings
 * the base back. Material rows are rebuilt with each model, and the animation list whenever
 * another player takes over.
 */
#include "game/meta/showcase/generate_gui.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/ui/controls.h"
#include "game/meta/showcase/catalogue.h"
#include "game/meta/showcase/desktop_controls.h"
#include "game/meta/showcase/showcase_names.h"

namespace Tavrisk {
namespace {
const Register<OptionsHolder, GenerateGUI> types;
}

void OptionsHolder::Describe(Type<OptionsHolder>& type) {
    using T = OptionsHolder;
    type.Fields<&T::assetList, &T::previousButton, &T::nextButton>().Operations<&T::CheckButtons>();
}

// The initial value is set before the listener is added, so `apply` does not run for it; a caller
// that needs it applied must do so itself, as AddItemRow does. The two buttons only set the
// dropdown's value and leave the rest to the change listener.
void OptionsHolder::Offer(std::vector<std::string> names, int selected, std::function<void(int)> apply) {
    for (std::string& name : names) name = ShowcaseName(name);
    assetList->options = std::move(names);
    assetList->SetValue(selected);
    assetList->onValueChanged.Add(this, [this, apply = std::move(apply)](int choice) {
        CheckButtons();
        apply(choice);
    });
    previousButton->onClick.Add(this, [this] { assetList->SetValue(assetList->GetValue() - 1); });
    nextButton->onClick.Add(this, [this] { assetList->SetValue(assetList->GetValue() + 1); });
    CheckButtons();
}

void OptionsHolder::CheckButtons() {
    previousButton->interactable = assetList->GetValue() > 0;
    // The signed size matters for an empty list: the limit becomes -1 and the button stays off.
    // With three options, the button is on at 0 and 1 and off at 2.
    nextButton->interactable = assetList->GetValue() < std::ssize(assetList->options) - 1;
}

void GenerateGUI::Describe(Type<GenerateGUI>& type) {
    using T = GenerateGUI;
    type.Fields<&T::itemsHolder, &T::presets, &T::characterAnimation, &T::leftHolder, &T::rightHolder, &T::assetHolder,
                &T::optionHodler>();
}

void GenerateGUI::OnStart() {
    // Must come before the loop, which runs over `slots` and writes into its elements. Without an
    // items holder it stays empty and no item rows are made.
    if (itemsHolder) slots.resize(itemsHolder->itemsConfiguration.size());
    for (int element = 0; element < std::ssize(slots); ++element) AddItemRow(element);
    if (presets) AddPresetsRow();
    if (characterAnimation) ListAnimationsOf(characterAnimation);
}

Ref<Object> GenerateGUI::AddContainer(Ref<Object> column, const std::string& label) const {
    const Ref<Object> container = Instantiate(assetHolder, {.parent = column, .name = label});
    if (const Ref<Text> text = container->GetBelow<Text>()) text->SetText(ShowcaseName(label));
    return container;
}

Ref<OptionsHolder> GenerateGUI::AddRow(Ref<Object> container) const {
    return InstantiateUnder(optionHodler, container)->Get<OptionsHolder>();
}

void GenerateGUI::AddItemRow(int elementIndex) {
    const ItemsConfiguration& slot = itemsHolder->itemsConfiguration[elementIndex];
    std::vector<std::string> names;
    names.reserve(slot.items.size());
    for (const ItemsConfiguration::Item& item : slot.items) names.push_back(item.Name());
    // Stored before ActivateModel runs, because the material rows are added to this same
    // container.
    slots[elementIndex].container = AddContainer(leftHolder, slot.displayName);
    AddRow(slots[elementIndex].container)->Offer(names, slot.counter, [this, elementIndex](int choice) {
        ActivateModel(elementIndex, choice);
    });
    ActivateModel(elementIndex, slot.counter);
}

void GenerateGUI::ActivateModel(int elementIndex, int itemIndex) {
    ShowBaseCharacter();
    ItemsConfiguration& slot = itemsHolder->itemsConfiguration[elementIndex];
    slot.ActivateModel(itemIndex);
    // Only the material rows go; the model's own row, whose callback may be running now, stays.
    // The exchange leaves the list empty for the new rows.
    for (const Ref<OptionsHolder>& row : std::exchange(slots[elementIndex].materialOptions, {})) row->Self().Destroy();
    // Reads slot.counter after the slot has switched models, not the requested index. at() throws
    // on an index outside the list, so AddMaterialRow can index the same item unchecked.
    for (int i = 0; i < std::ssize(slot.items.at(slot.counter).materials); ++i) AddMaterialRow(elementIndex, i);
}

void GenerateGUI::AddMaterialRow(int elementIndex, int slotIndex) {
    const ItemsConfiguration& slot = itemsHolder->itemsConfiguration[elementIndex];
    const Materials& choices = slot.items[slot.counter].materials[slotIndex];
    std::vector<std::string> names;
    names.reserve(choices.aviableMaterials.size());
    for (const Material& material : choices.aviableMaterials) names.push_back(material.name);
    const Ref<OptionsHolder> row = AddRow(slots[elementIndex].container);
    slots[elementIndex].materialOptions.push_back(row);
    row->Offer(names, choices.counter, [=, this](int choice) { ChangeMaterial(elementIndex, slotIndex, choice); });
    ChangeMaterial(elementIndex, slotIndex, choices.counter);
}

void GenerateGUI::ChangeMaterial(int elementIndex, int slotIndex, int materialIndex) {
    ShowBaseCharacter();
    itemsHolder->itemsConfiguration[elementIndex].ChangeMaterial(slotIndex, materialIndex);
}

void GenerateGUI::AddPresetsRow() {
    std::erase(presets->characters, TemplateId());  // Or the entries would be out of step with the templates.
    // "None" takes entry 0, so every preset sits one place later in the dropdown than in
    // `characters`.
    std::vector<std::string> names{"None"};
    for (const TemplateId& character : presets->characters) names.push_back(character.Name());
    presetOptions = AddRow(AddContainer(rightHolder, "Presets"));
    presetOptions->Offer(names, 0, [this](int choice) { ActivatePreset(choice); });
}

void GenerateGUI::ActivatePreset(int choice) {
    if (choice == 0) return ShowBaseCharacter();
    if (characterAnimation) characterAnimation->Self().SetActive(false);
    // Choice 3 activates template 2. The preset stands where the base character is, or at the
    // presets object when there is no base.
    presets->ActivateCharacter(choice - 1, characterAnimation ? characterAnimation->Position() : presets->Position());
    LetMouseTurn(presets->currentCharacter);
    if (const Ref<ClipPlayer> player = presets->currentCharacter->Get<ClipPlayer>()) ListAnimationsOf(player);
}

void GenerateGUI::ShowBaseCharacter() {
    // An active base means there is nothing to undo, so ordinary model and material changes stop
    // here. It also ends the loop back from the SetValue(0) below, which can lead through
    // ActivatePreset(0) to this method again; for that, SetActive(true) has to come first.
    if (!characterAnimation || characterAnimation->Self().IsActive()) return;
    characterAnimation->Self().SetActive(true);
    ListAnimationsOf(characterAnimation);
    if (presets) presets->DeactivatePreset();
    LetMouseTurn(characterAnimation->Self());
    // The row is still unset while OnStart adds the item rows, since the presets row comes after
    // them.
    if (presetOptions) presetOptions->assetList->SetValue(0);
}

void GenerateGUI::LetMouseTurn(Ref<Object> character) const {
    if (const Ref<CharacterRotate> rotate = Get<CharacterRotate>()) rotate->objectToRotate = character;
}

void GenerateGUI::ListAnimationsOf(Ref<ClipPlayer> player) {
    if (animationsHolder) animationsHolder->Destroy();
    const std::vector<std::string> names = player->ClipNames();
    const auto selected = static_cast<int>(std::ranges::find(names, player->DefaultClip()) - names.begin());
    animationsHolder = AddContainer(rightHolder, "Animations");
    // The callback keeps its own copy of the names because Offer swaps those it receives for
    // display names, and Play needs the clip's real one.
    AddRow(animationsHolder)->Offer(names, selected, [player, names](int choice) {
        if (player) player->Play(names[choice]);
    });
}

}  // namespace Tavrisk
