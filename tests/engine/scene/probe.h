#pragma once

#include "support/engine_test.h"

namespace Tavrisk {

/// What every probe of this engine has been through, as words such as "a:start".
struct Diary {
    std::string words;
};

/// Writes its life cycle into the diary.
class Probe : public Component {
public:
    enum class Mood { Calm, Angry };

    int count = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> partner;
    std::vector<float> weights;
    TemplateId spawns;
    SceneEvent onPoked;
    SceneEventOf<int> onCounted;
    std::function<void()> eachFrame;
    int physicsSteps = 0;

    void Add(int amount) { count += amount; }
    void Note(const std::string& what) { PerEngine<Diary>().words += Self().Name() + ":" + what + " "; }

    static void Describe(Type<Probe>& type) {
        using T = Probe;
        type.Fields<&T::count, &T::mood, &T::partner, &T::weights, &T::spawns, &T::onPoked, &T::onCounted>()
            .Operations<&T::Add, &T::Note>();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override {
        if (eachFrame) eachFrame();
    }
};
inline const Register<Probe> probeType;

/// An engine with probes to watch.
class ProbeTest : public EngineTest {
protected:
    Ref<Probe> SpawnProbe(const std::string& name = "a") {
        return Spawn(R"({"Probe": {}})", {.name = name})->Get<Probe>();
    }
    /// The diary since it was last read.
    static std::string ReadDiary() { return std::exchange(PerEngine<Diary>().words, {}); }
};

}  // namespace Tavrisk
