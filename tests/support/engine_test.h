#pragma once

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

/// Fails the running test on any error line of an engine that the test did not expect.
class ErrorWatch {
public:
    ~ErrorWatch();
    void Watch(Engine& engine);
    /// An error line containing `text` must come before the test ends; any number of them may.
    void Expect(std::string text);

private:
    struct Expected {
        std::string text;
        bool seen = false;
    };
    std::vector<Expected> expected;
};

/// A folder that is removed with everything in it when the test is done.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// A fresh engine over the shipped content, plus whatever the test defines.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Replaces the engine, as a restart of the program would.
    void Restart(Device device = {});
    /// Adds definitions: `Define("templates", R"({"crate": {"Health": {}}})")`.
    void Define(const std::string& kind, std::string_view json);
    /// Instantiates a template by name, or an object definition when the text starts with "{".
    Ref<Object> Spawn(const std::string& source, const Placement& placement = {});
    Ref<Object> Spawn(const std::string& source, Vec3 position) { return Spawn(source, {.position = position}); }
    /// Loads a scene and runs its first frame.
    void Open(const std::string& scene);

    void Step(int frames = 1);
    /// Steps for that long in unscaled time.
    void Wait(float seconds);
    /// Steps until `done`, for at most `seconds`; false when it never came true.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10);
    void ExpectError(std::string text) { errors.Expect(std::move(text)); }

    ErrorWatch errors;
    Content content{&Content::Shipped()};
    std::unique_ptr<Engine> engine;

private:
    int spawned = 0;
};

}  // namespace Tavrisk
