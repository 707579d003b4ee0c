/*
 * Answers questions about directions, visibility and the nearest target, and does a few small
 * scene tasks. The target searches run through the `Nearest` template, each with its own filter
 * for who counts. The health searches read the registries in `GameManager::Statics()` at the
 * moment of the call, so an unregistered actor is not found.
 */
#include "game/core/utils.h"

#include <ranges>

#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/enemy_health.h"

namespace Tavrisk {

float Utils::GetAngle(Vec3 referenceForward, Vec3 newDirection) {
    const float angle = Angle(referenceForward, newDirection);
    // The cross product points to the right of the reference. With up +Y and forward +Z it is +X,
    // so a direction of -X has a dot product of -1 and its 90 degrees become -90.
    return glm::dot(newDirection, glm::cross(kUp, referenceForward)) < 0 ? -angle : angle;
}

std::string Utils::GetObjectPath(const Object& object) { return "/" + object.Path(); }

bool Utils::IsPositionVisible(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(position);
    // Depth is tested too, because a point behind the camera can still project into the 0 to 1
    // square.
    return seen.z >= 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

Ref<Health> Utils::GetClosestEnemyHealth(Ref<Health> curHealth, int minTeamId) {
    if (!curHealth) return nullptr;
    const int ownTeam = curHealth->teamId;
    return Nearest(std::views::values(GameManager::Statics().healths), curHealth->Position(),
                   [&](const Health& candidate) {
                       return candidate.teamId != ownTeam && candidate.teamId >= minTeamId && candidate.IsAlive();
                   });
}

Ref<Health> Utils::GetClosestEnemyHealthIfDead(Ref<Health> curTargetHealth, Ref<Health> curHealth) {
    // A living target is kept even when another enemy has come nearer, so the choice does not
    // flicker between two.
    if (curTargetHealth && curTargetHealth->IsAlive() && curTargetHealth->teamId >= 0) return curTargetHealth;
    return GetClosestEnemyHealth(curHealth, 0);
}

Ref<Health> Utils::GetClosestPlayerHealth(Vec3 currentPosition) {
    return Nearest(std::views::values(GameManager::Statics().playerHealths), currentPosition,
                   [](const Health& candidate) { return candidate.IsAlive(); });
}

Ref<Object> Utils::GetClosestObject(std::string_view tag, Vec3 currentPosition) {
    return Nearest(FindAllWithTag(tag), currentPosition, [](const Object& candidate) {
        const Ref<EnemyHealth> health = candidate.Get<EnemyHealth>();
        // An object without `EnemyHealth` counts as a candidate.
        return !health || health->currentHealth > 0;
    });
}

std::optional<Color> Utils::GetColorFromArray(const std::vector<float>& channels) {
    if (channels.size() < 4) return std::nullopt;
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Routine Utils::ExecuteAfterTime(float time, std::function<void()> task) {
    co_await Seconds(time);
    task();
}

Ref<Object> Utils::SpawnEffect(const TemplateId& effect, Vec3 position, Quat rotation, float lifeTime) {
    const Ref<Object> made = Instantiate(effect, position, rotation);
    if (made) made->DestroyAfter(lifeTime);
    return made;
}

}  // namespace Tavrisk
