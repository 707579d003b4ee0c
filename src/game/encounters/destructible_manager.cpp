/*
 * Keeps props in a shared map under their object path, so that a death on one peer can be repeated
 * on the others. The sender passes the path, and each receiver looks up its own copy and
 * broadcasts the named operation to it. Props must therefore be registered before a message about
 * them arrives. Pickups take a separate route and are created through the network.
 */
#include "game/encounters/destructible_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/net/network.h"
#include "game/core/utils.h"

namespace Tavrisk {

/// Destroys the animated object when its state is entered.
class Destroy : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, std::string_view /*state*/) override { animator.Self().Destroy(); }
};

namespace {

const Register<DestructibleManager, Destroy> types;

void Replay(const std::string& path, std::string_view operation) {
    const auto& destructibles = DestructibleManager::Statics().destructibles;
    const auto entry = destructibles.find(path);
    // A path that was not registered and a prop that is already gone are both passed over
    // silently.
    if (entry != destructibles.end() && entry->second) entry->second->Broadcast(operation);
}

}  // namespace

void DestructibleManager::Describe(Type<DestructibleManager>& type) {
    using T = DestructibleManager;
    type.Fields<&T::droppableTemplatesList>().MemberRemotes<&T::RpcForceDeath, &T::RpcForceExplode>();
}

void DestructibleManager::Register(Object& prop) {
    // The path is stored as it is now, while ForceDeath and ForceExplode work it out again. A prop
    // whose path changes in between would no longer match its entry.
    const std::string path = Utils::GetObjectPath(prop);
    // A destroyed prop keeps its path until the next level starts.
    if (!Statics().destructibles.emplace(path, prop).second)
        LogError("Destructible with path ' {}' already exists", path);
}

void DestructibleManager::ForceDeath(const Object& prop) {
    // The calling peer is left out, so the caller has to carry out the death on its own copy.
    SendToOthers<&DestructibleManager::RpcForceDeath>(Utils::GetObjectPath(prop));
}

void DestructibleManager::ForceExplode(const Object& prop) {
    SendToOthers<&DestructibleManager::RpcForceExplode>(Utils::GetObjectPath(prop));
}

void DestructibleManager::RpcForceDeath(const std::string& path) { Replay(path, "ForceDeath"); }

void DestructibleManager::RpcForceExplode(const std::string& path) { Replay(path, "ForceExplode"); }

void DestructibleManager::Drop(CollectibleType type, const Object& place) {
    // The first entry of the kind decides: a second one is ignored, even when the first has no
    // template.
    const auto entry = std::ranges::find(droppableTemplatesList, type, &Droppable::collectibleType);
    if (entry != droppableTemplatesList.end() && entry->collectibleTemplate)
        Network::Current().Instantiate(entry->collectibleTemplate, place.Position());
}

}  // namespace Tavrisk
