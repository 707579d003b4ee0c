/*
 * Files each enabled collider's proxy as a leaf in one of two Bullet trees, and searches them for
 * queries and contacts. Sync refreshes the proxies and files again those that have outgrown their
 * leaf. Step also widens the leaves of movers to the room they have crossed, then hands
 * neighbouring pairs to the contact search. A disabled collider's proxy stays in the list without
 * a collider until the Receive stage, so code that walks the list must expect it.
 */
#include "engine/physics/world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/physics/body_motion.h"

namespace Tavrisk::Physics {
namespace {

/// A mover is filed with this much room, so that it is not filed again every frame.
constexpr float kSlack = 0.15f;
/// Filing one by one leaves a tree lopsided, so it is rebuilt after this many new leaves.
constexpr int kRebalanceAfter = 64;

/// The "physics" definition of content/settings/.
struct Settings {
    std::vector<std::array<std::string, 2>> apart;

    static void Describe(Type<Settings>& type) { type.Fields<&Settings::apart>(); }
};

std::vector<std::array<int, 2>> LayersKeptApart(const Content& content) {
    std::vector<std::array<int, 2>> pairs;
    if (!content.Has("settings", "physics")) return pairs;
    for (const auto& [first, second] : content.Load<Settings>("settings", "physics").apart)
        pairs.push_back({LayerNamed(first), LayerNamed(second)});
    return pairs;
}

const RegisterCheck check([](const Content& content, std::vector<std::string>&) { LayersKeptApart(content); });

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btDbvtVolume ToVolume(const Aabb& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }
Proxy& ProxyOf(const btDbvtNode* leaf) { return *static_cast<Proxy*>(leaf->data); }

/// Lists the leaves that a search of a tree finds.
struct LeafCollector : btDbvt::ICollide {
    // One collector serves both trees of a search, so the list is cleared here and not for each
    // tree.
    explicit LeafCollector(std::vector<Proxy*>& found) : found(found) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(&ProxyOf(leaf)); }

    std::vector<Proxy*>& found;
};

/// Hands the pairs of neighbouring leaves to the contact search.
struct PairCollector : btDbvt::ICollide {
    PairCollector(const World& world, Contacts& contacts) : world(world), contacts(contacts) {}
    using ICollide::Process;
    void Process(const btDbvtNode* first, const btDbvtNode* second) override {
        if (world.CanTouch(ProxyOf(first), ProxyOf(second))) contacts.Consider(ProxyOf(first), ProxyOf(second));
    }

    const World& world;
    Contacts& contacts;
};

void SortBySerial(std::vector<Proxy*>& proxies) { std::ranges::sort(proxies, {}, &Proxy::serial); }

}  // namespace

/// Fixed solids are filed apart from the rest, as they need never be tested against each other.
struct World::Trees {
    btDbvt scenery;
    btDbvt active;
    int newLeaves = 0;

    btDbvt& Of(const Proxy& proxy) { return proxy.inSceneryTree ? scenery : active; }

    void Rebalance() {
        constexpr int kBottomUpBelow = 4;
        // The limit grows with the scenery: 1000 leaves there wait for 500 new ones, 100 leaves
        // for 64.
        if (newLeaves < std::max(kRebalanceAfter, scenery.m_leaves / 2)) return;
        newLeaves = 0;
        scenery.optimizeTopDown(kBottomUpBelow);
        active.optimizeTopDown(kBottomUpBelow);
    }
};

World::World() : trees(std::make_unique<Trees>()) {
    touching.fill(~0U);
    for (const auto& [first, second] : LayersKeptApart(Engine::Current().GetContent())) {
        // Cleared both ways, so that LayersTouch answers the same in either order.
        touching.at(first) &= ~(1U << second);
        touching.at(second) &= ~(1U << first);
    }
}

// Defined here because destroying `trees` needs the complete Trees.
World::~World() = default;

Proxy& World::Add(Collider& collider) {
    // Held by pointer, as leaves and contacts keep the proxy's address while the list grows.
    Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
    proxy.collider = &collider;
    proxy.serial = nextSerial++;
    if (!collider.isTrigger) ++solidsVersion;
    return proxy;
}

void World::Remove(Proxy& proxy) {
    if (!proxy.isTrigger) ++solidsVersion;
    // Searches lose the proxy at once, but it lives on until Compact, since contacts may still
    // point to it.
    Unfile(proxy);
    proxy.collider = nullptr;
    hasDisabled = true;
}

void World::Sync() {
    for (const auto& proxy : proxies)
        if (proxy->collider) Sync(*proxy);
    trees->Rebalance();
}

void World::Sync(Proxy& proxy) {
    const bool changed = proxy.Refresh();
    const bool isScenery = proxy.IsFixed() && !proxy.isTrigger;
    // Unfile picks the tree by the flag, so it must run before the flag changes.
    if (isScenery != proxy.inSceneryTree) Unfile(proxy);
    proxy.inSceneryTree = isScenery;
    if (changed || !proxy.leaf) File(proxy, proxy.bounds);
}

void World::File(Proxy& proxy, const Aabb& bounds) {
    // A leaf with room to spare is left alone: just after filing with 0.15 of slack, a move of 0.1
    // changes nothing and one of 0.2 files again. A leaf may stay much larger than its proxy, so
    // Find checks the true bounds as well.
    if (proxy.leaf && proxy.leaf->volume.Contain(ToVolume(bounds))) return;
    btDbvtVolume volume = ToVolume(bounds.Grown(proxy.inSceneryTree ? kContactGap : kSlack));
    if (proxy.leaf) {
        trees->Of(proxy).update(proxy.leaf, volume);
        return;
    }
    proxy.leaf = trees->Of(proxy).insert(volume, &proxy);
    ++trees->newLeaves;
}

void World::Unfile(Proxy& proxy) {
    if (proxy.leaf) trees->Of(proxy).remove(proxy.leaf);
    proxy.leaf = nullptr;
}

void World::Find(const Aabb& bounds, std::vector<Proxy*>& found) const {
    LeafCollector collector(found);
    for (const btDbvt* tree : {&trees->scenery, &trees->active})
        tree->collideTV(tree->m_root, ToVolume(bounds), collector);
    std::erase_if(found, [&](const Proxy* proxy) { return !proxy->bounds.Touches(bounds); });
    SortBySerial(found);
}

// The segment is tested against the leaves, spare room included, so callers must test the shapes
// themselves.
void World::FindAlong(Vec3 from, Vec3 to, std::vector<Proxy*>& found) const {
    LeafCollector collector(found);
    for (const btDbvt* tree : {&trees->scenery, &trees->active})
        btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), collector);
    SortBySerial(found);
}

void World::OnStage(Stage stage) {
    if (stage == Stage::Receive) Compact();
    if (stage == Stage::Physics) Step();
    if (stage == Stage::Agents && Clock::PhysicsStep() > 0) MoveBodies(*this, bodies, Clock::Delta());
}

void World::Step() {
    for (const auto& proxy : proxies) {
        if (!proxy->collider) continue;
        Sync(*proxy);
        proxy->BeginStep();
        // The leaf now covers the whole way since the last step, so that whatever was crossed in
        // between turns up as a neighbour.
        if (!proxy->inSceneryTree) File(*proxy, proxy->swept);
    }
    trees->Rebalance();
    PairCollector collector(*this, contacts);
    btDbvt& active = trees->active;
    active.collideTTpersistentStack(active.m_root, active.m_root, collector);
    active.collideTTpersistentStack(active.m_root, trees->scenery.m_root, collector);
    // EndStep overwrites `previous`, so it waits for the pair search. Report comes last, when no
    // loop over the proxies is running that a collider enabled or disabled in reply could upset.
    for (const auto& proxy : proxies) proxy->EndStep();
    contacts.Report();
}

void World::Compact() {
    if (!hasDisabled) return;
    hasDisabled = false;
    // The pairs point to proxies, so they must go before the proxies are destroyed.
    contacts.DropDisabled();
    std::erase_if(proxies, [](const auto& proxy) { return !proxy->collider; });
}

}  // namespace Tavrisk::Physics
