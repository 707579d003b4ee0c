/*
 * Damages shipped definitions at random and loads them, to show that bad content either works or
 * is refused with an error that names its file. One value in a copy is replaced, the copy is laid
 * over the shipped content under the same name, and it is then decoded or built. A second test
 * covers recipes that are small to write but enormous to carry out.
 */
#include <random>

#include "engine/audio/sound.h"
#include "engine/content/builder.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

constexpr int kMutationsPerKind = 40;

// Lists the value itself and then all values inside it. The pointers lead into the tree, so they
// hold only until part of it is replaced.
void CollectNodes(Value& value, std::vector<Value*>& nodes) {
    nodes.push_back(&value);
    if (auto* items = value.If<Value::List>()) {
        for (Value& item : *items) CollectNodes(item, nodes);
    } else if (auto* entries = value.If<Value::Map>()) {
        for (auto& [key, entry] : *entries) CollectNodes(entry, nodes);
    }
}

/// `definition` with one value replaced by an awkward one, or by another of its own.
Value Mutated(Value definition, std::mt19937& random) {
    static const Value awkward =
        ParseJson(R"([null, true, 0, -1, 1e-30, 1e30, 2000000000, "", ".", "..", "$x", [], {}, [[]], [0, 0, 0]])");
    std::vector<Value*> nodes;
    CollectNodes(definition, nodes);
    // The new value is copied out first, because the place it goes to may contain it or lie inside
    // it. One time in four it comes from the definition itself, which puts a plausible value in
    // the wrong place.
    Value other =
        random() % 4 == 0 ? *nodes[random() % nodes.size()] : awkward.Items()[random() % awkward.Items().size()];
    *nodes[random() % nodes.size()] = std::move(other);
    // The parameter is a copy, so the shipped definition stays whole.
    return definition;
}

TEST(DamagedContent, IsAcceptedOrRefusedWithItsFileNamed) {
    // A fixed seed gives the same damage on each run as long as the content is the same, so a
    // failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (const AssetKind& kind : AssetKinds()) {
        const std::vector<std::string> names = Content::Shipped().Names(kind.folder);
        // The check for names also keeps the remainder below from dividing by zero.
        for (int i = 0; i < kMutationsPerKind && !names.empty(); ++i) {
            const std::string& name = names[random() % names.size()];
            const Value damaged = Mutated(Content::Shipped().Definition(kind.folder, name), random);
            // Only the damaged entry hides a shipped one. What it refers to is still found
            // beneath, so a refusal comes from the damage.
            Content content(&Content::Shipped());
            content.Define(kind.folder, ToJson(Value::Map{{name, damaged}}), "damaged.json");
            const Engine engine(content);
            try {
                // Kinds without a decode function are templates, which have to be built before
                // their faults show.
                if (kind.decode) content.Decoded(*kind.type, kind.folder, name, kind.decode);
                if (!kind.decode) Builder::BuildTemplate(name);
            } catch (const std::exception& failure) {
                ++refused;
                EXPECT_TRUE(std::string_view(failure.what()).starts_with("damaged.json: " + name)) << failure.what();
            }
        }
    }
    // If hardly anything were refused, the check on the messages would prove little. At least 41
    // refusals over all kinds are needed.
    EXPECT_GT(refused, kMutationsPerKind);
}

// Two billion steps or repeats, a release of 100000 s and an echo after 1e9 s would each keep the
// synthesiser busy or fill the memory. They must be refused on loading, before any samples are
// made.
TEST(DamagedContent, ARecipeThatWouldNeverFinishIsRefused) {
    Content content(&Content::Shipped());
    content.Define("sounds", R"({
        "steps": {"chords": "C", "tracks": [{"instrument": "kick", "steps": 2000000000, "notes": "x"}]},
        "repeats": {"tones": [{"length": 1, "repeat": 2000000000, "every": 0}]},
        "overhang": {"seamless": true, "tones": [{"length": 1, "release": 1e5}]},
        "echo": {"seamless": true, "echo": 0.5, "echoTime": 1e9, "tones": [{"length": 1}]}})");
    const Engine engine(content);
    for (const char* name : {"steps", "repeats", "overhang", "echo"}) {
        EXPECT_THROW(content.Load<Sound>("sounds", name), ContentError) << name;
    }
}

}  // namespace
}  // namespace Tavrisk
