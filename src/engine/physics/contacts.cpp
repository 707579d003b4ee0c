/*
 * Finds which pairs of colliders touch in a physics step and tells their components what changed.
 * `Consider` takes candidate pairs and collects the real contacts in `found`; `Report` compares
 * these with `touching`, kept from the report before, to raise exits, enters and stays. Triggers
 * are tested along the whole path of the step, so that fast objects do not skip through them,
 * while solids are tested only where they ended up.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Tavrisk::Physics {
namespace {

/// A pair that has moved less than this is only tested where it is now.
constexpr float kShortTravel = 0.15f;
constexpr float kFinestSample = 0.05f;
constexpr float kCoarsestSample = 0.25f;

bool Overlap(const Shape& a, const Shape& b) { return Measure(a, b).distance <= 0; }

Shape PartWay(const Proxy& proxy, float time) {
    Shape shape = proxy.shape;
    shape.center = Lerp(proxy.previous.center, shape.center, time);
    if (proxy.swing > 0) shape.rotation = Slerp(proxy.previous.rotation, shape.rotation, time);
    return shape;
}

std::optional<float> FirstSampledTouch(const Proxy& a, const Proxy& b, float travel) {
    const float spacing = Clamp(a.shape.Thickness() + b.shape.Thickness(), kFinestSample, kCoarsestSample);
    // Thicknesses adding up to 0.1 and a travel of 0.45 give 5 samples, at 0.2, 0.4 and so on to
    // 1. Time 0 is left out because the caller has already tested it.
    const int samples = static_cast<int>(std::ceil(travel / spacing));
    for (int sample = 1; sample <= samples; ++sample) {
        const float time = static_cast<float>(sample) / static_cast<float>(samples);
        if (Overlap(PartWay(a, time), PartWay(b, time))) return time;
    }
    return {};
}

/// When, from 0 to 1 through the step, a trigger pair first overlapped.
std::optional<float> TimeOfTouch(const Proxy& a, const Proxy& b) {
    const auto atEnd = [&]() -> std::optional<float> {
        if (a.bounds.Touches(b.bounds) && Overlap(a.shape, b.shape)) return 1.0f;
        return {};
    };
    // The motion of `a` as seen from `b`, so that one cast against a still shape covers both
    // moving.
    const Vec3 shift = (a.shape.center - a.previous.center) - (b.shape.center - b.previous.center);
    const float distance = Length(shift);
    const float swing = a.swing + b.swing;
    // What has only just appeared was not there while the other went by.
    const bool appeared = a.isNew != b.isNew && !(a.isNew ? a : b).hasFlown;
    if (appeared || distance + swing < kShortTravel) return atEnd();
    // A new pair that overlapped from the start touched at 0. For an older pair, only whether it
    // still overlaps counts.
    if (Overlap(a.previous, b.previous)) return a.isNew || b.isNew ? 0.0f : atEnd();
    // A cast runs in a straight line and cannot follow a turn, so a larger swing is sampled
    // instead.
    if (swing > kFinestSample) return FirstSampledTouch(a, b, distance + swing);
    // The distance cannot be zero here: travel and swing make at least 0.15, and the swing is at
    // most 0.05 of it.
    const std::optional<Impact> impact = Cast(a.previous, shift / distance, distance, b.previous);
    // The cast leaves out the small swing, so a miss is checked again at the final pose.
    return impact ? impact->travel / distance : atEnd();
}

/// A zone that stands in the level is not entered by the ground and the walls it was built into.
bool IsBuiltInto(const Proxy& trigger, const Proxy& other) {
    return (other.layer == kFloorLayer || other.layer == kWallLayer) && trigger.IsFixed() && other.IsFixed();
}

bool IsPresent(const Proxy& proxy) { return proxy.collider && !proxy.collider->Self().IsDoomed(); }

/// Both sides hear of one contact, even when the first to hear destroys its own object.
template <class Tell>
void TellBoth(const Proxy& first, const Proxy& second, Tell tell) {
    if (!IsPresent(first) || !IsPresent(second)) return;
    const auto tellOne = [&](Collider& own, Collider& other) {
        own.Self().ForEachComponent([&](Component& component) {
            if (component.HasStarted() || component.IsLive()) tell(component, own, other);
        });
    };
    Collider& a = *first.collider;
    Collider& b = *second.collider;
    tellOne(a, b);
    if (IsPresent(second)) tellOne(b, a);
}

void TellEnter(Component& component, Collider&, Collider& other) { component.OnTriggerEnter(other); }
void TellStay(Component& component, Collider&, Collider& other) { component.OnTriggerStay(other); }
void TellExit(Component& component, Collider&, Collider& other) { component.OnTriggerExit(other); }

void TellCollision(Component& component, Collider& own, Collider& other) {
    // Measured for each listener from its own side, so that the normal points away from the other
    // collider for both.
    const Gap gap = Measure(own.WorldShape(), other.WorldShape());
    component.OnCollisionEnter({other, gap.point, gap.normal});
}

bool WantsStay(const Proxy& proxy) { return proxy.collider && proxy.collider->reportsStay; }

}  // namespace

void Contacts::Consider(Proxy& first, Proxy& second) {
    const bool isTrigger = first.isTrigger || second.isTrigger;
    if (!isTrigger && !first.isLoose && !second.isLoose) return;
    if (!first.swept.Grown(kContactGap).Touches(second.swept)) return;

    // The trees hand pairs over in no fixed order.
    Proxy* a = first.serial < second.serial ? &first : &second;
    Proxy* b = first.serial < second.serial ? &second : &first;
    constexpr int kSerialBits = 32;
    // The same pair gives the same key whichever way round it comes: a trigger pair of serials 3
    // and 7 is always (3 << 32 | 7) << 1 | 1. The last bit makes a pair that changes between solid
    // and trigger count as a new contact.
    const std::uint64_t key = (std::uint64_t{a->serial} << kSerialBits | b->serial) << 1 | (isTrigger ? 1 : 0);
    // From here `a` is a trigger, or in a solid pair a loose part. This must follow the key, which
    // depends on the order of serials.
    if (isTrigger ? !a->isTrigger : !a->isLoose) std::swap(a, b);
    if (!b->isTrigger && !b->IsSolid()) return;

    if (!isTrigger) {
        if (Measure(a->shape, b->shape).distance <= kContactGap) found.push_back({key, a, b, 1, false});
    } else if (!IsBuiltInto(*a, *b)) {
        if (const std::optional<float> time = TimeOfTouch(*a, *b)) found.push_back({key, a, b, *time, true});
    }
}

void Contacts::Report() {
    // `set_difference` needs both lists in key order. `touching` has it already, being the sorted
    // `found` of an earlier report.
    std::ranges::sort(found, {}, &Pair::key);
    std::vector<Pair> left;
    std::vector<Pair> entered;
    std::ranges::set_difference(touching, found, std::back_inserter(left), {}, &Pair::key, &Pair::key);
    std::ranges::set_difference(found, touching, std::back_inserter(entered), {}, &Pair::key, &Pair::key);
    // Zones crossed in one step are entered in the order they were reached; ties stay in key
    // order.
    std::ranges::stable_sort(entered, {}, &Pair::time);
    touching.swap(found);
    found.clear();

    // Exits come before enters, and solid pairs end silently.
    for (const Pair& pair : left)
        if (pair.isTrigger) TellBoth(*pair.first, *pair.second, TellExit);
    for (const Pair& pair : entered) TellBoth(*pair.first, *pair.second, pair.isTrigger ? TellEnter : TellCollision);
    // `touching` already holds this step's contacts, so a pair that has just entered can get its
    // stay in the same report.
    for (const Pair& pair : touching)
        if (pair.isTrigger && (WantsStay(*pair.first) || WantsStay(*pair.second)))
            TellBoth(*pair.first, *pair.second, TellStay);
}

void Contacts::DropDisabled() {
    // No exit is raised for these pairs. Pairs hold plain pointers, so they must be dropped before
    // their proxies are freed.
    std::erase_if(touching, [](const Pair& pair) { return !pair.first->collider || !pair.second->collider; });
}

}  // namespace Tavrisk::Physics
