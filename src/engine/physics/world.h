#pragma once

#include <array>
#include <memory>

#include "engine/physics/contacts.h"

namespace Tavrisk::Physics {

/// One engine's colliders and bodies: keeps them findable by place, moves the bodies and runs the physics step.
class World : public System {
public:
    World();
    ~World() override;

    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void Add(Body& body) { bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies, &body); }

    /// Catches up with every transform; the searches below answer as of the last call.
    void Sync();
    /// Catches up with one collider.
    void Sync(Proxy& proxy);
    /// Proxies whose bounds touch `bounds`, by serial.
    void Find(const Aabb& bounds, std::vector<Proxy*>& found) const;
    /// Proxies that the segment may cross, by serial.
    void FindAlong(Vec3 from, Vec3 to, std::vector<Proxy*>& found) const;
    /// By serial. One that has just been disabled has no collider.
    const std::vector<std::unique_ptr<Proxy>>& Proxies() const { return proxies; }
    /// Changes when a solid collider is switched on or off.
    std::uint32_t SolidsVersion() const { return solidsVersion; }

    bool LayersTouch(int first, int second) const { return (touching[first] >> second & 1U) != 0; }
    bool CanTouch(const Proxy& a, const Proxy& b) const { return a.group != b.group && LayersTouch(a.layer, b.layer); }

    void OnStage(Stage stage) override;

private:
    struct Trees;
    static constexpr int kLayerCount = 32;

    void Step();
    void File(Proxy& proxy, const Aabb& bounds);
    void Unfile(Proxy& proxy);
    void Compact();

    std::unique_ptr<Trees> trees;
    std::vector<std::unique_ptr<Proxy>> proxies;
    std::vector<Body*> bodies;
    Contacts contacts;
    std::array<std::uint32_t, kLayerCount> touching{};
    std::uint32_t nextSerial = 1;
    std::uint32_t solidsVersion = 0;
    bool hasDisabled = false;
};

}  // namespace Tavrisk::Physics
