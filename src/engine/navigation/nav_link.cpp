/*
 * Works out a link's ends from its objects at each call, so they follow whatever they hang on, and
 * tells the `Ground` of a link when it is created and that something changed when it is switched
 * on or off.
 */
#include "engine/navigation/nav_link.h"

#include "engine/navigation/ground.h"

namespace Tavrisk {
namespace {
const Register<NavLink> types;
}

void NavLink::Describe(Type<NavLink>& type) {
    using T = NavLink;
    type.Fields<&T::startTransform, &T::endTransform, &T::startOffset, &T::endOffset, &T::bothWays>();
}

Vec3 NavLink::StartPoint() const { return startTransform ? startTransform->Position() : Self().ToWorld(startOffset); }
Vec3 NavLink::EndPoint() const { return endTransform ? endTransform->Position() : Self().ToWorld(endOffset); }

void NavLink::OnCreate() { PerEngine<Navigation::Ground>().Add(*this); }
void NavLink::OnEnable() { PerEngine<Navigation::Ground>().MarkChanged(); }
void NavLink::OnDisable() { PerEngine<Navigation::Ground>().MarkChanged(); }

}  // namespace Tavrisk
