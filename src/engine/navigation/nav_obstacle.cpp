/*
 * Hands the obstacle to the `Ground` once, when it is created, and afterwards only marks the
 * ground as changed when the obstacle is switched on or off.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/ground.h"

namespace Tavrisk {
namespace {
const Register<NavObstacle> types;
}

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Fields<&NavObstacle::center, &NavObstacle::size, &NavObstacle::radius>();
}

void NavObstacle::OnCreate() { PerEngine<Navigation::Ground>().Add(*this); }
void NavObstacle::OnEnable() { PerEngine<Navigation::Ground>().MarkChanged(); }
void NavObstacle::OnDisable() { PerEngine<Navigation::Ground>().MarkChanged(); }

}  // namespace Tavrisk
