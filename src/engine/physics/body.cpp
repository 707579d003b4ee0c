/*
 * Holds a body's own rules for speed and its entry in the physics world while enabled; the moving
 * itself is done by `MoveBodies`.
 */
#include "engine/physics/body.h"

#include "engine/physics/world.h"

namespace Tavrisk {
namespace {

const Register<Body> types;

constexpr float kForceSeconds = 0.02f;
constexpr float kRestingSpeed = 0.01f;

}  // namespace

void Body::Describe(Type<Body>& type) {
    using T = Body;
    type.Fields<&T::velocity, &T::isKinematic, &T::useGravity, &T::mass, &T::drag, &T::friction, &T::bounciness>()
        .Operations<&T::AddForce, &T::MovePosition, &T::Stop>();
}

void Body::AddForce(Vec3 force) {
    // A force of 50 on a mass of 2 adds 50 x 0.02 / 2 = 0.5 to the speed.
    if (!isKinematic) velocity += force * (kForceSeconds / mass);
}

void Body::ApplyFriction(float seconds) {
    velocity = MoveTowards(velocity, kZero, friction * -Physics::kGravity.y * seconds);
    // Snapping a crawl to zero lets a sliding body come fully to rest.
    if (Length(velocity) < kRestingSpeed) Stop();
}

void Body::OnBuild(Reader& reader) {
    // `AddForce` divides by the mass, so zero cannot be allowed.
    if (mass <= 0) reader.Fail("a body's mass must be above 0");
    if (drag < 0) reader.Fail("a body's drag cannot be negative");
}

void Body::OnCreate() {
    for (const Ref<Collider>& collider : Self().GetAllBelow<Collider>())
        if (Physics::Proxy* proxy = collider->GetProxy()) proxy->ForgetBody();
}

void Body::OnEnable() { PerEngine<Physics::World>().Add(*this); }
void Body::OnDisable() { PerEngine<Physics::World>().Remove(*this); }

}  // namespace Tavrisk
