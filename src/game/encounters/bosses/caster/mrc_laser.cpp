/*
 * Draws the caster's beam and burns what it touches. Starting it creates the two end effects and
 * the line at the origin; each frame then casts a ray backwards, stretches the parts to the point
 * that was hit and damages the object there if it has health. Stopping destroys the parts, and
 * `started` gates the frame work. Disabling the component stops the beam as well.
 */
#include "game/encounters/bosses/caster/mrc_laser.h"

#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/health.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<MRC_Laser> types;

constexpr float kBeamRange = 100;

// Does nothing for an effect that was not created, so a style may lack a start or an end.
void PlaceFacing(Ref<Object> effect, Vec3 position, Vec3 facing) {
    if (!effect) return;
    effect->SetPosition(position);
    effect->LookAt(facing);
}

}  // namespace

void MRC_Laser::Describe(Type<MRC_Laser>& type) {
    using T = MRC_Laser;
    type.Fields<&T::beamLineRendererTemplate, &T::beamStartTemplate, &T::beamEndTemplate, &T::currentBeam>()
        .Fields<&T::damage, &T::rejectionFactor, &T::autoStart, &T::beamEndOffset, &T::textureScrollSpeed>()
        .Fields<&T::textureLengthScale, &T::endOffSetSlider, &T::scrollSpeedSlider, &T::textBeamName, &T::started>()
        .Operations<&T::StartBeam, &T::StopBeam, &T::ShootBeamInDir, &T::SetBeamId, &T::UpdateEndOffset>()
        .Operations<&T::UpdateScrollSpeed>();
}

void MRC_Laser::OnStart() {
    if (textBeamName) textBeamName->text = OfStyle(beamLineRendererTemplate).Name();
    if (endOffSetSlider) endOffSetSlider->SetValue(beamEndOffset);
    if (scrollSpeedSlider) scrollSpeedSlider->SetValue(textureScrollSpeed);
    // Covers an automatic start from here as well; `started` keeps a beam that is already running
    // from being built twice.
    OnEnable();
}

void MRC_Laser::OnEnable() {
    if (autoStart && !started) StartBeam();
}

TemplateId MRC_Laser::OfStyle(const std::vector<TemplateId>& styles) const {
    // A style number outside the list, including any number for an empty list, gives an empty id
    // instead of reading past the end. The lists may therefore differ in length.
    return currentBeam >= 0 && currentBeam < std::ssize(styles) ? styles[currentBeam] : TemplateId();
}

void MRC_Laser::StartBeam() {
    // Clears the parts of a running beam first; otherwise the new references would replace them
    // and leave the old objects in the scene.
    StopBeam();
    beamStart = Instantiate(OfStyle(beamStartTemplate), kZero, kIdentity);
    beamEnd = Instantiate(OfStyle(beamEndTemplate), kZero, kIdentity);
    beam = Instantiate(OfStyle(beamLineRendererTemplate), kZero, kIdentity);
    line = beam ? beam->Get<LineRenderer>() : nullptr;
    started = true;
}

void MRC_Laser::StopBeam() {
    for (const Ref<Object>& part : {beamStart, beamEnd, beam}) {
        if (part) part->Destroy();
    }
    started = false;
}

void MRC_Laser::OnFrame() {
    if (!started) return;
    const std::optional<RayHit> hit = Physics::CastRay(Position(), -Forward(), kBeamRange);
    if (!hit) return;
    // The direction is the whole way to the surface, not a unit vector, which is why the offset is
    // taken along its normalized form.
    ShootBeamInDir(Position(), hit->point - Position());
    if (const Ref<Health> target = hit->object->Get<Health>()) Burn(*target);
}

/// The second hit gets through only to a target that has no invulnerability window.
void MRC_Laser::Burn(Health& target) const {
    const bool onTheLeft = Utils::GetAngle(Forward(), target.Position() - Position()) < 0;
    // The hit's point carries a sideways push here, not a place in the world: the object's right
    // axis scaled by the factor, with the sign chosen by the side the target is on.
    const Vec3 side = Self().Right() * (onTheLeft ? -rejectionFactor : rejectionFactor);
    for (const DamageType type : {DamageType::GUN, DamageType::SUPER})
        target.TakeDamage({.amount = damage, .point = side, .type = type});
}

void MRC_Laser::ShootBeamInDir(Vec3 start, Vec3 dir) {
    const std::optional<RayHit> hit = Physics::CastRay(start, dir);
    // A surface 10 m away with an offset of 1 ends the beam at 9 m, just short of it.
    const Vec3 end = hit ? hit->point - Normalized(dir) * beamEndOffset : Position() + dir * kBeamRange;
    PlaceFacing(beamStart, start, end);
    PlaceFacing(beamEnd, end, start);
    if (!line) return;
    line->points = {start, end};
    // Keeps the pattern's size constant whatever the beam's length: 9 m at 3 m a repeat shows it
    // three times.
    line->material.textureScale = {Distance(start, end) / textureLengthScale, 1};
    // Scaled by the frame's time, so the scrolling speed does not depend on the frame rate.
    line->material.textureOffset.x -= Clock::Delta() * textureScrollSpeed;
}

void MRC_Laser::UpdateEndOffset() {
    if (endOffSetSlider) beamEndOffset = endOffSetSlider->GetValue();
}

void MRC_Laser::UpdateScrollSpeed() {
    if (scrollSpeedSlider) textureScrollSpeed = scrollSpeedSlider->GetValue();
}

}  // namespace Tavrisk
