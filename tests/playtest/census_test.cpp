/*
 * Builds a small content folder and a source folder on disk, takes a census of both, and checks
 * that a component or definition counts as used when a scene, an item or a code literal leads to
 * it.
 */
#include "playtest/census.h"

#include <filesystem>
#include <fstream>

#include "support/engine_test.h"

namespace Tavrisk {
namespace {

TEST(Census, CountsOnlyWhatScenesItemsOrCodeReach) {
    const TempDir root;
    const auto write = [&](const std::string& folder, const std::string& file, const char* text) {
        std::filesystem::create_directories(root.Path() + "/" + folder);
        std::ofstream(root.Path() + "/" + folder + "/" + file) << text;
    };
    // The null removes the Door that A would inherit from base, so Door ends up unused although a
    // reached template has it.
    write("content/scenes", "all.json", R"({"Yard": {"children": {"A": {"extends": "base", "Door": null}}}})");
    write("content/items", "all.json", R"({"catalogue": [{"template": "bought"}]})");
    // base names orphan as a model, which keeps that model alive but not the template of the same
    // name. ghost is named by that dead template alone, so it is dead too.
    write("content/templates", "all.json", R"({
        "base": {"Door": {}, "Model": {"model": "orphan"}, "WavePlan": {"waves": [{"foe": 2}]}},
        "foe": {"Health": {}}, "bought": {"Mask": {}}, "coded": {"Bracelet": {}},
        "orphan": {"HexaShield": {}, "Model": {"model": "ghost"}}})");
    write("content/models", "all.json", R"({"orphan": {}, "ghost": {}})");
    write("src", "game.cpp", R"(Instantiate("coded");  // not "orphan")");

    const Census census = TakeCensus(Content(root.Path() + "/content"), LiteralsInCode(root.Path() + "/src"));
    const auto isUnused = [&](const char* name) { return std::ranges::count(census.unusedComponents, name) > 0; };
    for (const char* name : {"Health", "Mask", "Bracelet"}) EXPECT_FALSE(isUnused(name)) << name;
    for (const char* name : {"Door", "HexaShield"}) EXPECT_TRUE(isUnused(name)) << name;
    EXPECT_EQ(census.deadContent,
              (std::vector<std::string>{"content/templates/all.json: orphan", "content/models/all.json: ghost"}));
}

}  // namespace
}  // namespace Tavrisk
