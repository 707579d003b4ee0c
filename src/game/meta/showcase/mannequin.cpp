/*
 * Runs the hat showcase around one mannequin, whose hat index and pose number are the state that
 * the buttons change. A press goes through HatButtonScript to the mannequin, which replaces the
 * hat objects or sets the animator's pose flags. The name label is not notified: it reads the worn
 * hat every frame.
 */
#include "game/meta/showcase/mannequin.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/meta/showcase/showcase_names.h"

namespace Tavrisk {
namespace {

const Register<DummyScript, HatButtonScript, ButtonRotationScript, hatNameScript> types;

constexpr int kLastHat = 49;
constexpr int kPoseCount = 8;
constexpr int kRandomPoseCount = 6;
constexpr float kExhibitShrink = 0.2f;
constexpr float kTurnDegrees = 2;
/// Hat templates end in a suffix such as "_version1".
constexpr std::size_t kSuffixLength = 9;

// The numbers are the values of tipoBoton, and the three versions must stay consecutive for the
// arithmetic in OnPointerDown.
enum HatButton { kPreviousHat = 1, kNextHat, kVersion1, kVersion2, kVersion3, kNextPose };

// `place` is read even for an empty source, so it must be set.
void Replace(Ref<Object>& shown, const TemplateId& source, Ref<Object> place) {
    if (shown) shown->Destroy();
    shown = Instantiate(source, {.position = place->Position(), .rotation = place->Rotation(), .parent = place});
}

}  // namespace

void DummyScript::Describe(Type<DummyScript>& type) {
    using T = DummyScript;
    type.Fields<&T::anim, &T::targetHat, &T::hatsV1, &T::hatsV2, &T::hatsV3, &T::v1Target, &T::v2Target, &T::v3Target,
                &T::numPose, &T::prePose, &T::numHat, &T::hat>()
        .Operations<&T::putHat, &T::nextHat, &T::previewsHat, &T::switchHat, &T::cambiarPose, &T::randomPose,
                    &T::rotateDummy>();
}

TemplateId DummyScript::HatAt(int version, int index) const {
    const std::array versions{&hatsV1, &hatsV2, &hatsV3};
    if (version < 1 || version > std::ssize(versions)) return {};
    const std::vector<TemplateId>& hats = *versions[version - 1];
    // An index past a shorter list gives an empty template, so the lists need not reach kLastHat.
    return index >= 0 && index < std::ssize(hats) ? hats[index] : TemplateId();
}

// Puts version 1 back on the head whatever version was worn. It does not store `index`; nextHat
// and previewsHat update numHat first, since switchHat relies on it.
void DummyScript::putHat(int index) {
    Replace(hat, HatAt(1, index), targetHat);
    const std::array stands{v1Target, v2Target, v3Target};
    for (int i = 0; i < std::ssize(stands); ++i) {
        Replace(exhibits[i], HatAt(i + 1, index), stands[i]);
        // The exhibits are made anew on each call, so the shrink never adds up: a scale of 1
        // becomes 0.8.
        if (exhibits[i]) exhibits[i]->SetLocalScale(exhibits[i]->LocalScale() - kExhibitShrink);
    }
}

void DummyScript::nextHat() {
    numHat = std::min(numHat + 1, kLastHat);
    putHat(numHat);
}

void DummyScript::previewsHat() {
    numHat = std::max(numHat - 1, 0);
    putHat(numHat);
}

void DummyScript::switchHat(int version) { Replace(hat, HatAt(version, numHat), targetHat); }

void DummyScript::cambiarPose() {
    // Wraps within 1 to 8: pose 7 gives 8, and pose 8 gives 0 + 1 = 1.
    numPose = numPose % kPoseCount + 1;
    StrikePose();
}

void DummyScript::randomPose() {
    do {
        numPose = Random().Range(1, kRandomPoseCount + 1);
    } while (numPose == prePose);
    prePose = numPose;
    StrikePose();
}

void DummyScript::StrikePose() {
    // Clears every other flag along with setting the new one, so one pose at a time is on.
    for (int pose = 1; pose <= kPoseCount; ++pose) anim->SetBool(fmt::format("pose{}", pose), pose == numPose);
}

void DummyScript::rotateDummy(int direction) {
    if (direction == 1) Self().Turn({0, kTurnDegrees, 0});
    if (direction == 2) Self().Turn({0, -kTurnDegrees, 0});
}

void HatButtonScript::Describe(Type<HatButtonScript>& type) {
    type.Fields<&HatButtonScript::tipoBoton, &HatButtonScript::dummy>();
}

void HatButtonScript::OnPointerDown(const Pointer& /*pointer*/) {
    if (tipoBoton == kPreviousHat) dummy->previewsHat();
    if (tipoBoton == kNextHat) dummy->nextHat();
    if (tipoBoton == kPreviousHat || tipoBoton == kNextHat) dummy->randomPose();
    // Button 4 gives 4 - 3 + 1, version 2.
    if (tipoBoton >= kVersion1 && tipoBoton <= kVersion3) dummy->switchHat(tipoBoton - kVersion1 + 1);
    if (tipoBoton == kNextPose) dummy->cambiarPose();
}

void ButtonRotationScript::Describe(Type<ButtonRotationScript>& type) {
    type.Fields<&ButtonRotationScript::button, &ButtonRotationScript::dummy>();
}

void hatNameScript::Describe(Type<hatNameScript>& type) { type.Fields<&hatNameScript::dummy>(); }

void hatNameScript::OnFrame() {
    if (!dummy->hat) return;
    const std::string& name = dummy->hat->Name();
    // "Bow Tie_version1" becomes "Bow Tie" before the lookup. A name no longer than the suffix is
    // used whole, as cutting it would leave nothing.
    Get<Text>()->SetText(
        ShowcaseName(name.size() > kSuffixLength ? name.substr(0, name.size() - kSuffixLength) : name));
}

}  // namespace Tavrisk
