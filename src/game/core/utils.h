#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;

/// Small operations that the whole game shares.
struct Utils {
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_FOE = "Foe";
    /// Where prepared effects wait out of sight.
    static constexpr Vec3 POSITION_HIDDEN{5000, 5000, 5000};

    /// -180 to 180 degrees; positive to the right of `referenceForward`, seen from above.
    static float GetAngle(Vec3 referenceForward, Vec3 newDirection);
    /// The first touch of a gesture, or an all-zero one.
    template <class Touches>
    static typename Touches::value_type FirstTouch(const Touches& touches) {
        return touches.empty() ? typename Touches::value_type{} : *touches.begin();
    }
    /// "/A/B/C": the key of props and switches, the same on every peer.
    static std::string GetObjectPath(const Object& object);
    /// Inside the main camera's view; false without a camera.
    static bool IsPositionVisible(Vec3 position);

    /// The nearest living registered actor of another team than `curHealth`'s, with a team of at least `minTeamId`.
    static Ref<Health> GetClosestEnemyHealth(Ref<Health> curHealth, int minTeamId);
    /// `curTargetHealth` while it lives and has a team of 0 or more; otherwise the closest such enemy.
    static Ref<Health> GetClosestEnemyHealthIfDead(Ref<Health> curTargetHealth, Ref<Health> curHealth);
    static Ref<Health> GetClosestPlayerHealth(Vec3 currentPosition);
    /// Skips objects whose `EnemyHealth` has run out.
    static Ref<Object> GetClosestObject(std::string_view tag, Vec3 currentPosition);

    /// The nearest of some handles to objects or components that exists and passes `accepts`; the first wins a tie.
    template <class Candidates, class Filter>
    static auto Nearest(Candidates&& candidates, Vec3 from, Filter accepts) {
        std::remove_cvref_t<decltype(*candidates.begin())> nearest;
        float bound = kInfinity;
        for (const auto& candidate : candidates) {
            if (!candidate || !accepts(*candidate)) continue;
            const float distance = SquaredDistance(candidate->Position(), from);
            if (distance >= bound) continue;
            nearest = candidate;
            bound = distance;
        }
        return nearest;
    }

    /// The form in which colours travel in remote calls.
    static std::vector<float> GetArrayFromColor(Color color) { return {color.r, color.g, color.b, color.a}; }
    /// Refuses fewer than four floats.
    static std::optional<Color> GetColorFromArray(const std::vector<float>& channels);

    /// A routine that waits `time` seconds of game time and then runs `task`.
    static Routine ExecuteAfterTime(float time, std::function<void()> task);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random().Range(0, n)], list[n - 1]);
    }

    /// Switches an object, or a component's object, on or off; an absent one is skipped.
    template <class T>
    static void SetActive(const Ref<T>& target, bool active) {
        if (!target) return;
        if constexpr (std::is_same_v<T, Object>)
            target->SetActive(active);
        else
            target->Self().SetActive(active);
    }
    /// Instantiates a one-shot effect and destroys it after `lifeTime` seconds; an unset template is skipped.
    static Ref<Object> SpawnEffect(const TemplateId& effect, Vec3 position, Quat rotation, float lifeTime);
};

}  // namespace Tavrisk
