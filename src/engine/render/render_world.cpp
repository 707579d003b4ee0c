/*
 * Keeps the list of enabled renderers and feeds the step smoothers through the stages of a frame:
 * Receive notes positions, Physics counts steps, and Input hands over the new positions with that
 * count.
 */
#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Tavrisk {

void RenderWorld::Add(Renderer& renderer) {
    renderer.worldIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    // A renderer that is not in the list, such as one already removed, is caught here.
    if (renderer.worldIndex >= renderers.size() || renderers[renderer.worldIndex] != &renderer) return;
    // The last renderer takes the freed place, so removal needs no search but does not keep the
    // order.
    renderers.back()->worldIndex = renderer.worldIndex;
    renderers[renderer.worldIndex] = renderers.back();
    renderers.pop_back();
}

template <class Visit>
void RenderWorld::ForEachSmoother(Visit visit) {
    for (Camera* camera : cameras) visit(camera->smoother, camera->Position());
    if (!drawn) return;
    for (Renderer* renderer : renderers) visit(renderer->smoother, renderer->Position());
}

void RenderWorld::OnStage(Stage stage) {
    if (stage == Stage::Receive) {
        physicsSteps = 0;
        ForEachSmoother([](StepSmoother& smoother, Vec3 position) { smoother.BeforePhysics(position); });
    } else if (stage == Stage::Physics) {
        ++physicsSteps;
    } else if (stage == Stage::Input) {
        ForEachSmoother([&](StepSmoother& smoother, Vec3 position) { smoother.AfterPhysics(position, physicsSteps); });
    }
}

}  // namespace Tavrisk
