/*
 * Follows a loading view from the message that opens it to the one that closes it, both through a
 * real scene switch and with messages posted by hand. The switch posts percentages on the bus, the
 * bar moves after them, and the view remains until the closing message. Tests therefore read two
 * things, the values posted and the fill actually shown. The scene names at the end are a plain
 * mapping and run without the game fixture.
 */
#include "Listener.h"
#include "core/Messaging.h"
#include "core/loading/FSceneManager.h"
#include "core/ui/ScreenSlot.h"
#include "engine/animation/Animator.h"
#include "engine/device/Desktop.h"
#include "engine/device/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using enum AllEnum::LoadingViewType;
using namespace GameMessageDefine;

constexpr const char* kScene = "AdDemoScene";

class LoadingTest : public GameRootTest {
protected:
    static float Fill() { return World::Find("Img_LoadingProcess")->Require<Image>().FillAmount(); }

    ScreenSlot menu{ScreenFolder::kRoot, "TestView"};
};

TEST_F(LoadingTest, ASwitchClosesTheScreensTurnsTheDisplayAndRaisesTheBarUntilTheSceneTakesOver) {
    std::vector<int> percents;
    // Must stay in scope, since the recording ends when this pointer goes.
    const auto progress = Listener::Record(Update_Loading_Process_Display_Msg, percents);
    // Twice, because the second switch reuses a bar that is full.
    for (int round = 0; round < 2; ++round) {
        percents.clear();
        menu.Show();
        // Lives in the scene that is being left, so its reference turns false once that scene has
        // gone.
        const Ref<SceneObject> oldScene = SceneObject::Create("Old");
        FSceneManager::Instance().LoadNextScene(kScene, LVT_H);
        EXPECT_FALSE(menu.IsShown());
        EXPECT_EQ(Display::GetOrientation(), Orientation::Landscape);

        std::vector<float> fills;
        // Waits for both the old scene to go and the bar to fill, and takes a sample of the fill
        // at each check.
        ASSERT_TRUE(RunUntil([&] {
            fills.push_back(Fill());
            return !oldScene && Fill() == 1;
        }));
        // Neither the bar nor the posted values may step back. In the second round the first fill
        // of 0 also shows that the full bar was emptied before it was seen again.
        EXPECT_TRUE(std::ranges::is_sorted(fills) && std::ranges::is_sorted(percents));
        EXPECT_EQ(fills.front(), 0);
        EXPECT_EQ(percents.front(), 10);
        EXPECT_EQ(std::ranges::count(percents, 100), 1);
        EXPECT_EQ(Scenes::ActiveName(), kScene);

        PostToClient(Close_Loading_Process_View_Msg);
        EXPECT_FALSE(World::Find("LoadingView_H(Clone)"));
    }
}

TEST_F(LoadingTest, InAWindowTheScreenStaysUntilAWholeFrameOfTheSceneIsDrawn) {
    PostToClient(Open_Loading_Process_View_Msg, Payload(LVT_V));
    // A desktop frame drawn before the close is what sets this test apart; without one the view
    // goes at once.
    Desktop::Get().DrawFrame();
    RunFrames();
    PostToClient(Close_Loading_Process_View_Msg);
    // The frame drawn earlier does not count, and game frames alone do not release the view.
    RunFrames(2);
    EXPECT_TRUE(World::Find("LoadingView_V(Clone)"));

    Desktop::Get().DrawFrame(FrameKind::Complete);
    Desktop::Get().DrawFrame();
    RunFrames();
    EXPECT_FALSE(World::Find("LoadingView_V(Clone)"));
}

TEST_F(LoadingTest, ANameWithoutASceneChangesNothing) {
    menu.Show();
    // The name has to be checked before anything else happens: a switch with LVT_H would otherwise
    // have closed the menu and turned the display.
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetMainSceneName(61), LVT_H);
    FSceneManager::Instance().LoadNextScene(FSceneDefine::FishTankScene_3, LVT_H);
    EXPECT_EQ(errors.Take("no scene named"), 2);
    EXPECT_TRUE(menu.IsShown());
    EXPECT_EQ(Display::GetOrientation(), Orientation::Portrait);
}

TEST_F(LoadingTest, TheBarIgnoresALowerValueAndCelebratesOnlyAtTheEnd) {
    PostToClient(Open_Loading_Process_View_Msg, Payload(LVT_V));
    EXPECT_EQ(World::Find("YuImages")->GetComponentsInChildren<Image>().size(), 1u);
    const Animator& animator = World::Find("LoadingProcess")->Require<Animator>();
    // Each pair is the value posted and the percentage reached: 20 after 35 stays at 35, and 150
    // is cut to 100. The marker moves 7.3 units for each percent, so 35 puts it at 255.5.
    for (const auto& [posted, shown] : {std::pair(10, 10.0f), {35, 35.0f}, {20, 35.0f}, {150, 100.0f}}) {
        PostToClient(Update_Loading_Process_Display_Msg, posted);
        // Still false right after the 150 is posted, as the flag waits for the bar to arrive.
        EXPECT_FALSE(animator.GetBool("IsLoadSuccess"));
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(Fill(), shown / 100);
        EXPECT_NEAR(World::Find("Img_Wugui")->AnchoredPosition().x, shown * 7.3f, 0.01f);
    }
    EXPECT_TRUE(animator.GetBool("IsLoadSuccess"));
}

TEST_F(LoadingTest, TheSplashFadesInOverTwoSeconds) {
    PostToClient(Open_Loading_Process_View_Msg, Payload(LVT_Splahk));
    const Image& picture = World::Find("Img_Background")->Require<Image>();
    RunSeconds(0.95);
    EXPECT_NEAR(picture.color.a, 0.5f, 0.001f);
    // This makes 2.05 seconds, past the end of the fade, so the alpha must stop at exactly 1.
    RunSeconds(1.1);
    EXPECT_EQ(picture.color.a, 1);
}

TEST(SceneNamesTest, LevelsBelongToTheirSea) {
    // Both scenes are tested at the edges of their ranges, -28 to 30 and 31 to 60; the levels just
    // outside give an empty name.
    for (const auto& [level, scene] : {std::pair(-29, ""),
                                       {-28, "05.GameScene_1"},
                                       {30, "05.GameScene_1"},
                                       {31, "05.GameScene_2"},
                                       {60, "05.GameScene_2"},
                                       {61, ""}}) {
        EXPECT_EQ(FSceneDefine::GetGameSceneName(level), scene) << level;
    }
}

}  // namespace
}  // namespace marlune
