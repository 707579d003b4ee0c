// Spawners that make local copies of templates, without the network.
#include "game/core/health.h"

namespace Tavrisk {

/// Lays out a grid of copies of one template when its object is created.
class ProtoSpawner : public Component {
public:
    TemplateId objectTemplate;
    int columns = 1;
    int rows = 1;
    float margin = 2;
    /// Adds the time to each name, so that the copies of a grid that is made again have paths of their own.
    bool randomizeName = false;
    SceneEvent OnSpawnedObjDeath;

    static void Describe(Type<ProtoSpawner>& type) {
        using T = ProtoSpawner;
        type.Fields<&T::objectTemplate, &T::columns, &T::rows, &T::margin, &T::randomizeName, &T::OnSpawnedObjDeath>();
    }

private:
    void OnCreate() override {
        int number = 0;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) SpawnAt(Position() + margin * Vec3(column, 0, row), ++number);
        }
    }

    void SpawnAt(Vec3 position, int number) {
        std::string name = fmt::format("{}_{}_{}", objectTemplate.Name(), Self().Name(), number);
        if (randomizeName) name += fmt::format("_{}", Clock::TimeInScene());
        const Ref<Object> copy =
            Instantiate(objectTemplate, {.position = position, .rotation = Rotation(), .parent = Self(), .name = name});
        if (const Ref<Health> health = copy ? copy->GetBelow<Health>() : nullptr)
            health->onDeath.Add(this, [this] { OnSpawnedObjDeath(); });
    }
};

/// Makes a copy of a random template again and again.
class RandomSpawner : public Component {
public:
    std::vector<TemplateId> templates;
    /// Seconds, despite their size.
    int minTimer = 10000;
    int maxTimer = 20000;
    float nextTime = 0;

    static void Describe(Type<RandomSpawner>& type) {
        using T = RandomSpawner;
        type.Fields<&T::templates, &T::minTimer, &T::maxTimer, &T::nextTime>();
    }

private:
    void OnCreate() override { DrawNextTime(); }

    void OnFrame() override {
        nextTime -= Clock::Delta();
        if (nextTime >= 0 || templates.empty()) return;
        const TemplateId& drawn = templates[Random().Range(0, static_cast<int>(templates.size()))];
        Instantiate(drawn, {.position = Position(), .rotation = Rotation(), .parent = Self()});
        DrawNextTime();
    }

    void DrawNextTime() { nextTime = static_cast<float>(Random().Range(minTimer, maxTimer)); }
};

/// Makes one copy of each template at its start, where the template says.
class TemplateSpawner : public Component {
public:
    std::vector<TemplateId> templates;

    static void Describe(Type<TemplateSpawner>& type) { type.Fields<&TemplateSpawner::templates>(); }

private:
    void OnStart() override {
        for (const TemplateId& source : templates) Instantiate(source);
    }
};

namespace {
const Register<ProtoSpawner, RandomSpawner, TemplateSpawner> types;
}

}  // namespace Tavrisk
