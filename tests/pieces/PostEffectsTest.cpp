// Draws the passes with a real graphics context, which is the only thing that compiles their shaders.
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "pieces/Register.h"
#include "pieces/effects/PostEffects.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

// Two white bars on black: the upper one 10 units from the camera, the lower one 500.
class PostEffectsTest : public EngineTest {
protected:
    PostEffectsTest() {
        RegisterPieceComponents();
        Build(R"({"MeshRenderer": {"material": {"glow": 1}, "model": {"parts": [
            {"kind": "box", "position": [0, 5, 10], "size": [20, 4, 1]},
            {"kind": "box", "position": [0, -5, 500], "size": [20, 4, 1]}]}}})");
    }

    static SceneObject& BuildCamera(const std::string& effect) {
        return Build(R"({"Camera": {"orthographic": true, "pixelsPerUnit": 100, "background": "black",
                                    "layers": ["Default"]}, )" +
                     effect + "}");
    }

    Window window{{.offscreen = true, .offscreenScale = 0.5f}};
    RenderSystem renderSystem{window};
};

// At 50 pixels to the unit, the rows just inside each bar's inner edge.
constexpr int kNearEdgeRow = 480 + 151;
constexpr int kFarEdgeRow = 480 - 152;

TEST_F(PostEffectsTest, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    BuildCamera(R"("DepthOfFiled": {"shader": "Shaders/DepthOfField", "focalDistance": 10})");
    const Bitmap frame = renderSystem.Capture();
    EXPECT_GT(frame.At(270, kNearEdgeRow).r, 245);
    EXPECT_LT(frame.At(270, kFarEdgeRow).r, 210);
    EXPECT_GT(frame.At(270, kFarEdgeRow - 50).r, 245);
}

TEST_F(PostEffectsTest, TheBrokenScreenDrawsThinCracksWhileItIsOpen) {
    auto& pass = BuildCamera(R"("PostRenderProcessManager": {"mat": "Shaders/ScreenBroken"})")
                     .Require<PostRenderProcessManager>();
    const auto litBetweenTheBars = [&] {
        const Bitmap frame = renderSystem.Capture();
        const auto isLit = [](Pixel pixel) { return pixel.r > 60; };
        return std::count_if(&frame.At(0, 380), &frame.At(0, 580), isLit) / (200.0 * frame.Width());
    };
    pass.OpenPostRenderProcess(AllEnum::PRPT_ScreenBroken);
    const double cracked = litBetweenTheBars();
    EXPECT_GT(cracked, 0.01);
    EXPECT_LT(cracked, 0.2);
    pass.ClosePostRenderProcess(AllEnum::PRPT_ScreenBroken);
    EXPECT_EQ(litBetweenTheBars(), 0);
}

}  // namespace
}  // namespace marlune
