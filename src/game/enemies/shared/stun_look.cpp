/*
 * Gives a stunned actor its outline, its dizziness object and a stopped animator. The speed from
 * before the first freeze is kept until the release, so overlapping stuns can freeze it repeatedly
 * and one release undoes them all.
 */
#include "game/enemies/shared/stun_look.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/core/health.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<StunLook> types;

constexpr int kSlideFrames = 10;
/// In normalised time.
constexpr float kSlideStep = 0.05f;

}  // namespace

void StunLook::Describe(Type<StunLook>& type) { type.Fields<&StunLook::dizziness>(); }

StunLook& StunLook::Of(Object& actor) {
    const Ref<StunLook> look = actor.Get<StunLook>();
    return look ? *look : *actor.Add<StunLook>();
}

void StunLook::SetOutline(const std::vector<float>& colorArr, Ref<Renderer> renderer) {
    if (!NetChecks::Accept(NetChecks::IsColor(colorArr), "not a colour")) return;
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    if (!color) return;
    if (const Ref<Health> health = Get<Health>(); health && !renderer) renderer = health->renderer;
    if (renderer) renderer->SetOutlineColor(*color);
    // Follows the colour alone, so it switches even when no renderer was found.
    Utils::SetActive(dizziness, *color != kBlack);
}

void StunLook::SetFrozen(bool on) {
    const Ref<Animator> anim = GetBelow<Animator>();
    if (!anim) return;
    // Needed both ways: a new freeze starts the slide over, and a release must not be followed by
    // more steps of it.
    StopRoutine<&StunLook::SlideIntoPose>();
    if (on) {
        // A second freeze would read the 0 set below, and the release would then leave the
        // animator stopped.
        if (!prevAnimSpeed) prevAnimSpeed = anim->speed;
        anim->speed = 0;
        StartRoutine<&StunLook::SlideIntoPose>();
    } else if (prevAnimSpeed) {
        anim->speed = *prevAnimSpeed;
        prevAnimSpeed.reset();
    }
}

Routine StunLook::SlideIntoPose() {
    const Ref<Animator> anim = GetBelow<Animator>();
    // Eleven steps, one a frame, from 0 to 0.05 * 10 = 0.5. Each sets the time itself, because the
    // stopped animator does not advance.
    for (int step = 0; step <= kSlideFrames && anim; ++step) {
        anim->Play("hit", 0, kSlideStep * static_cast<float>(step));
        co_await NextFrame();
    }
}

}  // namespace Tavrisk
