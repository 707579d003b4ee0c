#pragma once

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace Tavrisk {

/// What the test's components and behaviours were told, in order.
inline std::vector<std::string>& Heard() { return PerEngine<std::vector<std::string>>(); }

/// Has fields for clips to drive and operations for their events.
class Puppet : public Component {
public:
    Color tint = kWhite;
    float fill = 0.25f;
    std::string label;

    void Say(const std::string& word) { Heard().push_back(label + word); }
    void Switch(const std::string& state) { Get<Animator>()->Play(state); }
    static void Describe(Type<Puppet>& type) {
        type.Fields<&Puppet::tint, &Puppet::fill, &Puppet::label>().Operations<&Puppet::Say, &Puppet::Switch>();
    }
};

/// A puppet with two arms, run by an animator that the test defines.
class AnimationTest : public EngineTest {
protected:
    using Words = std::vector<std::string>;

    void Animate(const std::string& definition) {
        Define("animators", R"({"test": )" + definition + "}");
        puppet = Spawn(R"({"Animator": {"controller": "test"}, "Puppet": {}, "children": {
            "ArmL": {"position": [-1, 0, 0]}, "ArmR": {"position": [1, 0, 0], "scale": 2}}})");
        animator = puppet->Get<Animator>();
    }
    static Words TakeHeard() { return std::exchange(Heard(), {}); }
    float Height(const std::string& arm) const { return puppet->Find(arm)->LocalPosition().y; }

    Ref<Object> puppet;
    Ref<Animator> animator;
};

}  // namespace Tavrisk
