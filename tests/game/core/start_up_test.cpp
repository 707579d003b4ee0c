/*
 * Follows the game from its boot scene to the first real scene and then through the sections of
 * the home menu. Start runs the boot and answers where it led, which depends on the preferences
 * set beforehand. The later tests boot straight into a named scene, or build a small menu of their
 * own to record the order in which observers are told.
 */
#include "engine/input/touch_driver.h"
#include "engine/render/camera.h"
#include "game/core/flow/home_state_manager.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/game_manager.h"
#include "game/core/music_keeper.h"
#include "game/meta/customization_manager.h"
#include "services/achievements.h"
#include "services/analytics.h"
#include "services/preferences.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

/// Writes down the section changes that it is told of.
class SectionDiary : public HomeStateObserver {
public:
    void OnStateEnter(int stateId) override { entries += fmt::format("+{}", stateId); }
    void OnStateExit(int stateId) override { entries += fmt::format("-{}", stateId); }

    std::string entries;
};

class StartUpTest : public GameTest {
protected:
    /// Starts the game, and answers the scene that the boot scene leads to.
    std::string Start() {
        IntroLoadingManager::BootInto("");
        Step();
        // The loading scene comes first, so the answer counts only once the engine has left it.
        EXPECT_TRUE(WaitUntil([&] { return engine->SceneName() != IntroLoadingManager::loadingScene; }));
        return engine->SceneName();
    }
    void Tap(std::string_view name) { EXPECT_TRUE(TouchDriver(*engine).Tap(*FindObject(name))) << name; }
};

TEST_F(StartUpTest, ANewPlayerIsDressedAndSentToTheIntroInsideTheRoom) {
    // An empty scene is defined only when the content has none of that name, so that boot has
    // somewhere to go.
    if (!content.HasScene("Intro_cutScene")) Define("scenes", R"({"Intro_cutScene": {}})");
    EXPECT_EQ(Start(), "Intro_cutScene");
    EXPECT_TRUE(Network::Current().InRoom());
    EXPECT_TRUE(CustomizationManager::Statics().curTexture);
    EXPECT_EQ(CustomizationManager::CurHealthLevel(), 3);
    const auto started = PerEngine<Analytics>().Sent("story_start");
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0].Text("level_index"), "Intro");
}

TEST_F(StartUpTest, AReturningPlayerGoesHomeInTheSavedLanguageWithoutARoom) {
    Restart({.internetReachable = false});
    // Set after Restart, which empties the store, and before Start, which reads them.
    PerEngine<Preferences>().SetInt("tutorial_completed", 1);
    PerEngine<Preferences>().SetInt("SelectedLocale", 1);
    EXPECT_EQ(Start(), "Home");
    EXPECT_FALSE(Network::Current().IsConnected());
    EXPECT_TRUE(PerEngine<Achievements>().IsUnlocked("Tutorial"));
    EXPECT_TRUE(PerEngine<Analytics>().Sent("story_start").empty());
    Step(2);
    EXPECT_EQ(FindObject("Play/Label")->Get<Text>()->text, "Jouer");
    EXPECT_TRUE(MusicKeeper::Statics().instance->audioSource->IsPlaying());
}

TEST_F(StartUpTest, EachLaterPassOpensItsPendingSceneOnceWithOrWithoutARoom) {
    Define("scenes", R"({"Yard": {}})");
    int loads = 0;
    engine->sceneLoaded.Add(nullptr, [&](const std::string& name) { loads += name == "Yard"; });
    for (int pass = 1; pass <= 3; ++pass) {
        // The last pass starts without a room, and boot has to enter one again.
        if (pass == 3) Network::Current().Disconnect();
        Boot("Yard");
        // Five more frames give a wrong second load time to show up; the count must still equal
        // the number of passes.
        Step(5);
        EXPECT_EQ(loads, pass);
        EXPECT_TRUE(Network::Current().InRoom());
    }
}

TEST_F(StartUpTest, TheHomeCameraGlidesBetweenSectionsAndOnlyTheCurrentOneTakesTouches) {
    Boot("Home");
    Wait(1.5f);
    const Ref<HomeStateManager> menu = FindFirst<HomeStateManager>();
    const Vec3 atMain = Camera::Main()->Position();
    Tap("OpenSettings");
    Wait(0.5f);
    // Taken halfway, this position must be over 0.3 away from both ends. A camera that jumped
    // would already be at one of them.
    const Vec3 underWay = Camera::Main()->Position();
    Wait(1);
    EXPECT_EQ(menu->currentId, 1);
    EXPECT_GT(Distance(underWay, atMain), 0.3f);
    EXPECT_GT(Distance(underWay, Camera::Main()->Position()), 0.3f);
    // Calls the driver directly because Tap expects a hit, while this touch on a section out of
    // view must do nothing. The next level therefore stays "Home".
    TouchDriver(*engine).Tap(*FindObject("Play"));
    EXPECT_EQ(GameManager::Statics().nextLevel, "Home");

    Tap("Back");
    Wait(1.5f);
    EXPECT_LT(Distance(Camera::Main()->Position(), atMain), 0.001f);
    if (!content.HasScene("Character")) Define("scenes", R"({"Character": {}})");
    Tap("Play");
    EXPECT_TRUE(WaitUntil([&] { return engine->RequestedScene() == "Character"; }));
    EXPECT_EQ(GameManager::Statics().nextLevel, "WorldChooser");
}

TEST_F(StartUpTest, SectionsTellObserversInOrderAndAnEmptyOneKeepsWhatIsShown) {
    const Ref<Object> root = Spawn(R"({
        "HomeStateManager": {"homeStates": [{"toActivate": ["A"]}, {"toActivate": ["B"]}, {}]},
        "children": {"A": {"active": false}, "B": {"active": false}}})");
    const Ref<HomeStateManager> menu = root->Get<HomeStateManager>();
    const Ref<SectionDiary> diary = root->Add<SectionDiary>();
    menu->observers = {diary};
    // Entering 0 gives +0 and repeating it gives nothing. Then 1 gives -0+1 and 2 gives -1+2. The
    // unknown 9 only leaves, giving -2, and -1 changes nothing more.
    for (const int id : {0, 0, 1, 2, 9, -1}) menu->SetHomeState(id);
    EXPECT_EQ(diary->entries, "+0-0+1-1+2-2");
    EXPECT_EQ(menu->currentId, -1);
    EXPECT_FALSE(root->Find("A")->IsActive());
    // Section 2 activates nothing and so hides nothing, which leaves B from section 1 on show.
    EXPECT_TRUE(root->Find("B")->IsActive());
}

}  // namespace
}  // namespace Tavrisk
