#pragma once

#include <array>

#include "engine/ui/pointer.h"

namespace Tavrisk {

class Animator;

/// The mannequin of the hat showcase: it wears one hat, sets out that hat's three versions and strikes poses.
class DummyScript : public Component {
public:
    Ref<Animator> anim;
    Ref<Object> targetHat;
    /// The same index is the same hat in all three.
    std::vector<TemplateId> hatsV1;
    std::vector<TemplateId> hatsV2;
    std::vector<TemplateId> hatsV3;
    Ref<Object> v1Target;
    Ref<Object> v2Target;
    Ref<Object> v3Target;
    int numPose = 1;
    int prePose = 1;
    int numHat = 0;
    Ref<Object> hat;

    void putHat(int index);
    void nextHat();
    void previewsHat();
    /// Wears version 1, 2 or 3 of the current hat; any other number leaves the head bare.
    void switchHat(int version);
    void cambiarPose();
    void randomPose();
    /// 1 turns it one way and 2 the other.
    void rotateDummy(int direction);

    static void Describe(Type<DummyScript>& type);

private:
    void OnStart() override { putHat(0); }

    TemplateId HatAt(int version, int index) const;
    void StrikePose();

    std::array<Ref<Object>, 3> exhibits;
};

/// A 3D button that changes the mannequin's hat or pose.
class HatButtonScript : public PointerListener {
public:
    /// 1 and 2: the previous and the next hat. 3 to 5: its versions. 6: the next pose.
    int tipoBoton = 0;
    Ref<DummyScript> dummy;

    void OnPointerDown(const Pointer& pointer) override;
    static void Describe(Type<HatButtonScript>& type);
};

/// A 3D button that turns the mannequin while it is held.
class ButtonRotationScript : public PointerListener {
public:
    int button = 1;
    Ref<DummyScript> dummy;

    void OnPointerDrag(const Pointer& /*pointer*/) override { dummy->rotateDummy(button); }
    static void Describe(Type<ButtonRotationScript>& type);
};

/// Shows the name of the worn hat in the text beside it.
class hatNameScript : public Component {
public:
    Ref<DummyScript> dummy;

    static void Describe(Type<hatNameScript>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
