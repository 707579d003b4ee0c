/*
 * Holds the common ground of the engine tests: a fresh engine over test content, temporary folders
 * and a watch on error lines. Restart builds the engine and hooks the watch to its log, and the
 * helpers that step or load scenes then work on that engine. Expected errors must be registered
 * before the code that logs them.
 */
#include "support/engine_test.h"

#include <filesystem>

namespace Tavrisk {

ErrorWatch::~ErrorWatch() {
    for (const Expected& entry : expected) EXPECT_TRUE(entry.seen) << "No error line contained: " << entry.text;
}

void ErrorWatch::Watch(Engine& engine) {
    // The handler keeps `this`, so the watch must outlive the engine. EngineTest declares `errors`
    // before `engine` and so destroys it later.
    engine.logged.Add(nullptr, [this](LogLevel level, const std::string& line) {
        if (level != LogLevel::Error) return;
        bool wanted = false;
        // There is no early exit, so one line can meet several expectations.
        for (Expected& entry : expected) {
            if (line.find(entry.text) != std::string::npos) wanted = entry.seen = true;
        }
        if (!wanted) ADD_FAILURE() << "Unexpected error line: " << line;
    });
}

void ErrorWatch::Expect(std::string text) { expected.push_back({std::move(text)}); }

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "tavrisk-test-XXXXXX") {
    // mkdtemp writes the unique name over the X's in `path` itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() { Restart(); }

void EngineTest::Restart(Device device) {
    // The old engine must be gone before the new one starts; assignment alone would build the new
    // one first.
    engine.reset();
    engine = std::make_unique<Engine>(content, std::move(device));
    errors.Watch(*engine);
}

Ref<Object> EngineTest::Spawn(const std::string& source, const Placement& placement) {
    engine->MakeCurrent();
    if (source.empty() || source[source.find_first_not_of(" \n")] != '{') return Instantiate(source, placement);
    // The counter gives each inline definition its own template name, such as "spawned1", so
    // earlier ones are not redefined.
    const std::string name = fmt::format("spawned{}", ++spawned);
    Define("templates", fmt::format(R"({{"{}": {}}})", name, source));
    return Instantiate(name, placement);
}

void EngineTest::Define(const std::string& kind, std::string_view json) {
    const std::size_t known = content.Problems().size();
    content.Define(kind, json);
    if (content.Problems().size() > known) ADD_FAILURE() << content.Problems().back();
}

void EngineTest::Open(const std::string& scene) {
    engine->LoadScene(scene);
    Step();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

bool EngineTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (float waited = 0; !done(); waited += Engine::kFrameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

}  // namespace Tavrisk
