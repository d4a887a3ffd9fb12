// Draws with a real graphics context, offscreen, and checks the pixels.

#include <functional>

#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShading.h"
#include "engine/render/Model.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PostRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace marlune {
namespace {

// The test camera shows 10.8 by 19.2 units around the origin, at 10 pixels each.
constexpr float kFrameScale = 0.1f;

// Lets a test draw with a plain function. The function runs in each frame that shows the object,
// and an empty one would throw, so it has to be set before the first frame.
class Sketch : public Renderer {
public:
    void Draw(RenderContext& context) override { draw(context.painter); }

    std::function<void(Painter&)> draw;
};

// Holds an offscreen window, a render system on it and a camera that films the Default layer
// against black. Tests put objects into the scene and then read pixels, mostly as letters through
// Seen. The screen measures 1080 by 1920, of which the frame keeps a tenth: 108 by 192 pixels with
// the origin at 54, 96.
class RenderTest : public EngineTest {
protected:
    // The sketch stays in the scene after this call and draws in later frames too, until its
    // object is destroyed. Whatever the function captures by reference must last as long.
    Sketch& Paint(std::function<void(Painter&)> draw) {
        Sketch& sketch = SceneObject::Create("Sketch").AddComponent<Sketch>();
        sketch.draw = std::move(draw);
        return sketch;
    }

    // The colour at each world point as a letter: Red, Green, Blue, Yellow, White, '.' for black, '?' for any other.
    std::string Seen(std::initializer_list<Vec2> points) {
        // One capture serves all the points, so they are seen in the same frame.
        const Bitmap frame = renderSystem.Capture();
        std::string letters;
        for (const Vec2 point : points) {
            const Vec3 place = camera.WorldToScreen({point, 0}) * kFrameScale;
            const Pixel pixel = frame.At(static_cast<int>(place.x), static_cast<int>(place.y));
            const auto isMiddling = [](int level) { return level > 40 && level < 215; };
            // The bits index the letters: red and green make 1 + 2 = 3, which is Y. Magenta (5)
            // and cyan (6) have no letter and give '?', as does any channel from 41 to 214, such
            // as a blended edge.
            const int bits = (pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127);
            letters += isMiddling(pixel.r) || isMiddling(pixel.g) || isMiddling(pixel.b) ? '?' : ".RGYB??W"[bits];
        }
        return letters;
    }

    // Draws prompt frames until one has all that was asked for since the step.
    bool CatchesUpSince(std::int64_t step) {
        // The order matters: drawing is what takes in finished work and asks for more, and the
        // question is then about the frame just drawn.
        const auto hasCaughtUp = [&] {
            renderSystem.DrawFrame();
            return !Preparation::IsBehindSince(step);
        };
        return RunUntil(hasCaughtUp, 3000);
    }

    // So large that it is rasterised in the background, over several frames.
    static std::shared_ptr<Picture> Large(const std::string& name) {
        return Picture::FromSvg(
            name, "<svg width='300' height='300' data-density='6'><rect width='300' height='300'/></svg>");
    }

    // Red below, green above.
    static std::shared_ptr<Picture> TwoTone(const std::string& attributes = "") {
        // SVG counts y downwards, so the green half at y 0 is the upper one. The red half has no
        // fill of its own and must take it from the use element. The attributes land in the root
        // tag, where tests set scale, pivot or slices.
        return Picture::FromSvg("TwoTone", "<svg width='40' height='40' " + attributes +
                                               "><rect id='half' width='40' height='20' fill='#0f0'/>"
                                               "<defs><rect id='bare' width='40' height='20'/></defs>"
                                               "<use href='#bare' y='20' fill='#f00'/></svg>");
    }

    static std::shared_ptr<Picture> Solid(int side, const std::string& fill) {
        const std::string size = std::to_string(side);
        return Picture::FromSvg("Solid" + fill, "<svg width='" + size + "' height='" + size + "'><rect width='" + size +
                                                    "' height='" + size + "' fill='" + fill + "'/></svg>");
    }

    // A square of the colour with a green one in its middle, half as wide: not of one even shade, which would be drawn
    // without its texture.
    static std::shared_ptr<Picture> Framed(int side, const std::string& rim) {
        const std::string size = std::to_string(side);
        // Whole-number division: the side has to be a multiple of four for the green square to sit
        // in the exact middle. A side of 16 gives a rim of 4 and a square of 8.
        const std::string quarter = std::to_string(side / 4);
        const std::string half = std::to_string(side / 2);
        return Picture::FromSvg("Framed" + rim, "<svg width='" + size + "' height='" + size + "'><rect width='" + size +
                                                    "' height='" + size + "' fill='" + rim + "'/><rect x='" + quarter +
                                                    "' y='" + quarter + "' width='" + half + "' height='" + half +
                                                    "' fill='#0f0'/></svg>");
    }

    // Every pixel of the frame along the inside of the rectangle's edges, two deep, is exactly this one.
    bool IsRimAllOf(const Bitmap& frame, const Rect& rect, Pixel pixel) {
        constexpr int kDepth = 2;
        // Both corners are rounded to whole pixels, low belonging to the rectangle and high lying
        // just past it. A rectangle that rounds to nothing passes, as no pixel is looked at.
        const glm::ivec2 low(glm::round(Vec2(camera.WorldToScreen({rect.min, 0})) * kFrameScale));
        const glm::ivec2 high(glm::round(Vec2(camera.WorldToScreen({rect.max, 0})) * kFrameScale));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                // The distance to the nearest of the four edges, so in a rectangle 20 pixels wide
                // columns 0, 1, 18 and 19 count. The comparison below has no tolerance: one level
                // of a neighbour's colour is enough to fail.
                const bool isRim = std::min({x - low.x, y - low.y, high.x - 1 - x, high.y - 1 - y}) < kDepth;
                if (isRim && frame.At(x, y) != pixel) {
                    const Pixel seen = frame.At(x, y);
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << int(seen.r) << " " << int(seen.g) << " "
                                  << int(seen.b) << " " << int(seen.a);
                    return false;
                }
            }
        }
        return true;
    }

    // The order of these members counts. The render system is built on the window and must be
    // destroyed before it, which C++ does by destroying members in reverse.
    Window window{{.offscreen = true, .offscreenScale = kFrameScale}};
    RenderSystem renderSystem{window};
    Camera& camera = Build(R"({"position": [0, 0, -50], "Camera": {"orthographic": true, "pixelsPerUnit": 100,
                               "background": "black", "layers": ["Default"]}})")
                         .Require<Camera>();
};

TEST_F(RenderTest, SpritesSortByLayerThenOrderThenDepthThenTree) {
    Build(R"({"children": [
      {"position": [-3, 0, 5], "SpriteRenderer": {"size": 1, "color": "#FF0000", "sortingLayer": "UI_GUIDE"}},
      {"position": [-3, 0, 0], "SpriteRenderer": {"size": 1, "color": "#0000FF", "sortingOrder": 9}},
      {"position": [-1, 0, 5], "SpriteRenderer": {"size": 1, "color": "#FF0000", "sortingOrder": 1}},
      {"position": [-1, 0, 0], "SpriteRenderer": {"size": 1, "color": "#0000FF"}},
      {"position": [1, 0, -1], "SpriteRenderer": {"size": 1, "color": "#FF0000"}},
      {"position": [1, 0, 0], "SpriteRenderer": {"size": 1, "color": "#0000FF"}},
      {"position": [3, 0, 0], "SpriteRenderer": {"size": 1, "color": "#0000FF"}},
      {"position": [3, 0, 0], "SpriteRenderer": {"size": 1, "color": "#FF0000"}},
      {"position": [0, 3, 0], "layer": "UI", "SpriteRenderer": {"size": 1}},
      {"position": [0, 5, 0], "SpriteRenderer": {"size": 1, "color": "#00FF00"},
       "SpriteRenderer#2": {"size": 1, "color": "#FF0000", "blend": "Add"}},
      {"position": [-3, -3, 0], "SpriteRenderer": {"size": 1, "color": "#FF0000", "sortingNudge": 0.5}},
      {"position": [-3, -3, -0.2], "SpriteRenderer": {"size": 1, "color": "#0000FF"}},
      {"position": [3, -3, 0], "SpriteRenderer": {"size": 1, "color": "#FF0000", "sortingNudge": 0.1}},
      {"position": [3, -3, -0.2], "SpriteRenderer": {"size": 1, "color": "#0000FF"}}]})");
    // Each point holds one contest, and the first rule that differs decides. At -3, 0 the sorting
    // layer beats order 9; at -1, 0 order 1 beats the smaller depth; at 1, 0 the nearer z wins; at
    // 3, 0 the later one in the tree. The UI layer is not filmed, and red added to green is
    // yellow. A nudge of 0.5 outweighs a depth difference of 0.2, while 0.1 does not.
    EXPECT_EQ(Seen({{-3, 0}, {-1, 0}, {1, 0}, {3, 0}, {0, 3}, {0, 5}, {-3, -3}, {3, -3}}), "RRRR.YRB");
}

TEST_F(RenderTest, PicturesStandUprightAndShowWrittenPixelsOnceApplied) {
    SpriteRenderer& sprite = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    // 40 pixels at 10 per unit make 4 units, standing on the origin because the pivot is at the
    // bottom: red from 0 to 2, green from 2 to 4.
    sprite.picture = TwoTone("data-ppu='10' data-pivot='0.5 0'");
    EXPECT_EQ(Seen({{0, -1}, {0, 1}, {0, 3}, {0, 5}}), ".RG.");
    // The flip mirrors about the pivot and not about the middle, so the picture now hangs from 0
    // down to -4 with red still next to the origin.
    sprite.flipY = true;
    EXPECT_EQ(Seen({{0, 1}, {0, -1}, {0, -3}}), ".RG");

    sprite.flipY = false;
    // Clears the lower left quarter, x from -2 to 0 and y from 0 to 2, since texel rows count from
    // the bottom.
    for (int texel = 0; texel < 20 * 20; ++texel) {
        sprite.picture->Pixels().At(texel % 20, texel / 20).a = 0;
    }
    // Writing to the pixels is not enough; Apply hands the change on to what is drawn.
    sprite.picture->Apply();
    EXPECT_EQ(Seen({{-1, 1}, {1, 1}, {-1, 3}}), ".RG");
}

TEST_F(RenderTest, PicturesThatTakeTurnsStillCoverWhatCameBeforeThem) {
    const auto redGreen = TwoTone();
    const auto blueWhite = Picture::FromSvg("BlueWhite",
                                            "<svg width='40' height='40'><rect width='40' height='20' "
                                            "fill='#fff'/><rect y='20' width='40' height='20' fill='#00f'/></svg>");
    Paint([&](Painter& painter) {
        // Two cells, each a red and green picture with a blue and white one on its right half, and then the first
        // picture once more across the first cell's second: the cells may share draw calls, but that last one must
        // lie on top.
        for (const float left : {-4.0f, 1.0f}) {
            painter.DrawRect(redGreen.get(), {{left, -1}, {left + 2, 1}}, kWhite);
            painter.DrawRect(blueWhite.get(), {{left + 1, -1}, {left + 2, 1}}, kWhite);
        }
        painter.DrawRect(redGreen.get(), {{-2.8f, -0.6f}, {-2.2f, 0.6f}}, kWhite);
    });
    // At -2.5, -0.3 the last picture shows its red half over the blue one; at -2.5, -0.8, just
    // below it, the blue is still there. The second cell has nothing on top and shows red, blue
    // and white.
    EXPECT_EQ(
        Seen({{-3.5f, -0.5f}, {-2.5f, -0.3f}, {-2.5f, -0.8f}, {1.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 0.5f}, {0, 0}}),
        "RRBRBW.");
}

TEST_F(RenderTest, SlicingKeepsBordersAndFillsRevealTheRightPart) {
    const auto sliced = TwoTone("data-slice='0 22 0 2'");
    Paint([&](Painter& painter) {
        // The bottom border of 22 pixels contains the whole red half of 20. Borders keep their
        // scale of 0.1, so red ends at 2 units and 3 is green. Stretched as a whole to 8 units,
        // the picture would be red up to 4.
        painter.DrawSliced(sliced.get(), {{-5, 0}, {-3, 8}}, kWhite, 0.1f);
        // Origin 1 fills from the right, so a quarter of the 4 units is x from 1 to 2. The radial
        // fill starts at the top (2) and goes clockwise, so its quarter is the upper right of the
        // square around 0, -4.
        painter.DrawFilled(nullptr, {{-2, 0}, {2, 2}}, kBlue, {FillMethod::Horizontal, 1, 0.25f});
        painter.DrawFilled(nullptr, {{-2, -6}, {2, -2}}, kBlue, {FillMethod::Radial, 2, 0.25f, true});
    });
    EXPECT_EQ(Seen({{-4, 1}, {-4, 3}}), "RG");
    EXPECT_EQ(Seen({{0.5f, 1}, {1.5f, 1}}), ".B");
    EXPECT_EQ(Seen({{1, -3.2f}, {1, -5}, {-1, -5}, {-1, -3}}), "B...");
}

TEST_F(RenderTest, LeavingOutClearAndEvenPartsOfAPictureDoesNotShow) {
    // Each text continues an open svg tag, so the third can add its slices before closing it. They
    // cover clear surroundings, an even but half clear area, and a sliced gradient with round
    // corners.
    const std::string drawings[] = {
        "><circle cx='45' cy='20' r='12' fill='#f80'/>",
        "><rect x='16' y='32' width='32' height='16' fill='#08f' opacity='0.5'/>",
        "data-slice='16 16 16 16'><linearGradient id='g' x2='0%' y2='100%'><stop offset='0' stop-color='#f00'/>"
        "<stop offset='1' stop-color='#00f'/></linearGradient><rect width='64' height='64' rx='14' fill='url(#g)'/>",
    };
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        const auto picture = Picture::FromSvg("Patchy", "<svg width='64' height='64' " + drawing + "</svg>");
        Sketch& sketch = Paint([&](Painter& painter) {
            // 64 pixels at 0.1 make 6.4 units, so the slices keep their natural size. The uneven,
            // partly clear tint shows whether skipped and simplified parts are tinted like the
            // rest.
            painter.DrawSliced(picture.get(), {{-3.2f, -3.2f}, {3.2f, 3.2f}}, {1, 1, 0.5f, 0.8f}, 0.1f);
        });
        const Bitmap trimmed = renderSystem.Capture();
        // Once its pixels are open to change, it is drawn in full.
        picture->Pixels();
        const Bitmap whole = renderSystem.Capture();
        const auto isAlike = [](Pixel a, Pixel b) {
            // Up to 4 levels of difference per channel are allowed, as the two ways of drawing may
            // round differently.
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 4;
        };
        EXPECT_TRUE(std::equal(whole.Data(), whole.Data() + whole.Width() * whole.Height(), trimmed.Data(), isAlike));
        // Destroyed at once, or the next drawing would be laid over this one.
        sketch.Object().DestroyNow();
    }
}

TEST_F(RenderTest, AShrunkenPictureOfOddSizeStaysInPlace) {
    const auto picture = Picture::FromSvg("Odd", R"(<svg width="255" height="255"><rect width="255" height="255"
        fill="#f00"/><rect x="191" width="64" height="255" fill="#0f0"/></svg>)");
    // 255 texels shrink to 80 frame pixels, and 255 does not halve evenly. Green starts at 191 /
    // 255 of 8 units, which is x = 2, so the points at 1 and 2.5 would catch a picture that
    // shifted.
    Paint([&](Painter& painter) { painter.DrawRect(picture.get(), {{-4, -0.4f}, {4, 0.4f}}, kWhite); });
    EXPECT_EQ(Seen({{-3.5f, 0}, {1, 0}, {2.5f, 0}, {3.5f, 0}}), "RRGG");
}

// Small pictures share a texture, so two of them side by side are one draw call. Each has its own neighbours there,
// which must not bleed in at its edges, whether it is enlarged or shrunk to the smallest level.
TEST_F(RenderTest, SmallPicturesDrawInOneCallAndKeepToTheirOwnTexels) {
    // Each picture covers 20 frame pixels, so 16 is slightly enlarged and 256 shrunk almost
    // thirteenfold.
    for (const int side : {16, 256}) {
        SCOPED_TRACE(side);
        const auto red = Framed(side, "#f00");
        const auto blue = Framed(side, "#00f");
        const Rect left{{-4, -1}, {-2, 1}};
        const Rect right{{-2, -1}, {0, 1}};
        Sketch& sketch = Paint([&](Painter& painter) {
            painter.DrawRect(red.get(), left, kWhite);
            painter.DrawRect(blue.get(), right, kWhite);
        });
        const Bitmap frame = renderSystem.Capture();
        EXPECT_TRUE(IsRimAllOf(frame, left, {255, 0, 0, 255}));
        EXPECT_TRUE(IsRimAllOf(frame, right, {0, 0, 255, 255}));
        EXPECT_EQ(Seen({{-3, 0}, {-1, 0}}), "GG");
        // The counter runs on from frame to frame, so the difference is taken. The capture before
        // it has already put both pictures in place.
        const long drawCalls = Painter::DrawCalls();
        renderSystem.DrawFrame();
        EXPECT_EQ(Painter::DrawCalls() - drawCalls, 1);
        sketch.Object().DestroyNow();
    }
}

// A picture that code writes to, and one too wide to share, keep a texture of their own.
TEST_F(RenderTest, OnlySmallPicturesFromSvgShareATexture) {
    const auto written = Solid(16, "#f00");
    // Asking for the pixels is all that sets this picture apart from the small one below, which is
    // the same drawing. It has to happen before the picture is first placed.
    written->Pixels();
    const auto wide =
        Picture::FromSvg("Wide", "<svg width='600' height='16'><rect width='600' height='16' fill='#f00'/></svg>");
    const auto small = Solid(16, "#f00");
    for (const auto& [picture, isShared] :
         {std::pair{written, false}, std::pair{wide, false}, std::pair{small, true}}) {
        SCOPED_TRACE(picture->Name());
        const PicturePlace place = picture->Place();
        EXPECT_NE(place.texture, 0);
        // A texture of its own is covered from 0 to 1 both ways, so any other size means a cell
        // within a shared one.
        EXPECT_EQ(place.uv.Size() != Vec2(1), isShared);
    }
}

// Uv beyond a shared picture reads its edge, as it would from a texture of its own, and not its neighbours.
TEST_F(RenderTest, UvBeyondASmallPictureRepeatsItsEdge) {
    const auto twoTone = TwoTone();
    Paint([&](Painter& painter) {
        // The upper coordinate runs to 2 over 8 units, so the picture itself ends at y = 0, red up
        // to -2 and green above. Beyond that its top row goes on. A repeating texture would be red
        // again at y = 1.
        painter.DrawQuad(twoTone.get(), {{{{-2, -4, 0}, {0, 0}, kWhite},
                                          {{2, -4, 0}, {1, 0}, kWhite},
                                          {{2, 4, 0}, {1, 2}, kWhite},
                                          {{-2, 4, 0}, {0, 2}, kWhite}}});
    });
    EXPECT_EQ(Seen({{0, -3.5f}, {0, -1}, {0, 1}, {0, 3.5f}}), "RGGG");
}

TEST_F(RenderTest, FreedCellsOfTheSharedTextureAreTakenAgain) {
    const Bitmap bitmap(256, 256, {255, 0, 0, 255});
    const int pages = PictureAtlas::PageCount();
    for (int picture = 0; picture < 300; ++picture) {
        // The cell is given back at the end of each turn of the loop, so 300 takings one after
        // another need at most one new page.
        const PictureAtlas::Cell cell = PictureAtlas::Take(bitmap);
        ASSERT_TRUE(cell);
    }
    EXPECT_LE(PictureAtlas::PageCount(), pages + 1);
}

TEST_F(RenderTest, PromptFramesCatchUpWithWhatIsPreparedInTheBackground) {
    EXPECT_FALSE(Preparation::IsBehindSince(0));
    SceneObject::Create("Backdrop").AddComponent<SpriteRenderer>().picture = Large("Backdrop");
    // Noted before the frame is drawn, so that whatever the frame asks for counts as asked since
    // then.
    const std::int64_t start = Time::FrameCount();
    renderSystem.DrawFrame();
    // The first prompt frame leaves the large picture out and must admit it, or a caller would
    // take an incomplete frame for a finished one.
    EXPECT_TRUE(Preparation::IsBehindSince(start));
    EXPECT_TRUE(CatchesUpSince(start));
}

TEST_F(RenderTest, AForeseenPictureIsMadeWithoutBeingDrawnAndFramesWaitForIt) {
    const auto large = Large("Foreseen");
    Picture::Foresee(large);
    const std::int64_t start = Time::FrameCount();
    renderSystem.DrawFrame();
    EXPECT_TRUE(Preparation::IsBehindSince(start));
    EXPECT_TRUE(CatchesUpSince(start));
    // No renderer shows this picture, so its opaque areas can only come from having been foreseen.
    EXPECT_FALSE(large->OpaqueAreas().empty());
}

TEST_F(RenderTest, AForeseenPictureWaitsForWhatIsShown) {
    SceneObject::Create("Backdrop").AddComponent<SpriteRenderer>().picture = Large("Backdrop");
    const auto icon = Picture::FromSvg("Icon", "<svg width='20' height='20'><rect width='20' height='20'/></svg>");
    Picture::Foresee(icon);
    const std::int64_t start = Time::FrameCount();
    renderSystem.DrawFrame();
    EXPECT_TRUE(Preparation::IsBehindSince(start));
    // The icon is small enough to be made quickly. That it is still not made shows that the shown
    // backdrop goes first.
    EXPECT_TRUE(icon->OpaqueAreas().empty()) << "made while the backdrop was still being rasterised";
    EXPECT_TRUE(CatchesUpSince(start));
    EXPECT_FALSE(icon->OpaqueAreas().empty());
}

TEST_F(RenderTest, MasksNestRotateAndEnd) {
    const Rect everywhere{Vec2(-20), Vec2(20)};
    Paint([&](Painter& painter) {
        painter.SetTransform(glm::mat4_cast(AngleAxis(45, kForward)));
        painter.BeginMask();
        // The clear colour leaves no trace in the frame but still shapes the mask. Turned by 45
        // degrees, the square becomes a diamond reaching 4.24 along each axis. Resetting the
        // transform afterwards does not turn the mask back.
        painter.DrawRect(nullptr, {Vec2(-3), Vec2(3)}, kClear);
        painter.EndMask();
        painter.SetTransform(Mat4(1));
        painter.DrawRect(nullptr, everywhere, kRed);
        painter.BeginMask();
        painter.DrawRect(nullptr, {{0, -1}, {20, 1}}, kWhite);
        painter.EndMask();
        painter.DrawRect(nullptr, everywhere, kGreen);
        // Ends the inner mask alone, so the blue bar is still held within the diamond.
        painter.PopMask();
        painter.DrawRect(nullptr, {{0.5f, -20}, {1.5f, 20}}, kBlue);
        // The outer mask is left open on purpose: it must not reach the next renderer.
    });
    Paint([](Painter& painter) { painter.DrawRect(nullptr, {{-5, 6}, {5, 8}}, kWhite); });
    // At -2.7, 2.7 an unturned square would be red. Green needs both masks: it shows at 3, 0 but
    // not at 5, 0, past the diamond. Blue shows at 1, 2, outside the inner band, and stops before
    // 1, 5. The white bar of the second sketch lies outside the diamond and must not be cut.
    EXPECT_EQ(Seen({{-3.5f, 0}, {-2.7f, 2.7f}, {3, 0}, {5, 0}, {1, 0}, {1, 2}, {1, 5}, {0, 7}}), "R.G.BB.W");
}

TEST_F(RenderTest, TextHasItsColourInsideItsOutline) {
    Build(
        R"({"TextMesh": {"text": "<color=#FF0000>一</color>", "size": 9, "outlineWidth": 1, "outlineColor": "#00FF00"}})");
    // The character is a single flat stroke, so the middle is its body, and just above and below
    // lies the outline. The colour tag must not reach the outline.
    EXPECT_EQ(Seen({{0, 0.2f}, {0, 1.3f}, {0, -1}, {0, 3}}), "RGG.");
}

TEST_F(RenderTest, MeshesHideWhatIsBehindThemAndTakeAnOutline) {
    SceneObject& ball = Build(R"({"scale": [-1, 1, 1], "MeshRenderer": {"material": {"name": "Ball", "glow": 1},
        "model": {"parts": [{"kind": "ellipsoid", "size": 6, "color": "#FF0000", "detail": 3}]}}})");
    Build(R"({"children": [{"position": [0, 1, 0], "SpriteRenderer": {"size": [10, 1], "color": "#0000FF"}},
                           {"position": [0, -1, -4], "SpriteRenderer": {"size": [10, 1], "color": "#0000FF"}}]})");
    // The ball has radius 3. At 0, 1 its surface is at z -2.8, in front of the bar at 0 but behind
    // nothing; at 0, -1 the bar at -4 is nearer still. The negative scale mirrors the mesh, which
    // turns its triangles round, and the near side must show all the same.
    EXPECT_EQ(Seen({{0, 1}, {4, 1}, {0, -1}, {0, 3.4f}}), "RBB.");

    // Changes go to an instance of this renderer's own. The shared material keeps its width of 0,
    // as other users of it would expect.
    Material& own = *ball.Require<MeshRenderer>().OwnMaterial();
    own.SetFloat("_OutLineWidth", 8);
    own.outlineColor = kGreen;
    EXPECT_EQ(own.name, "Ball (Instance)");
    EXPECT_EQ(ball.Require<MeshRenderer>().material->GetFloat("_OutLineWidth"), 0);
    EXPECT_EQ(Seen({{0, 2}, {0, 3.4f}}), "RG");
}

TEST_F(RenderTest, AMeshPartlyUnderAnOpaquePanelOfALaterCameraStillShowsTheRest) {
    SceneObject& interface = Build(R"({"children": [
        {"name": "Camera", "layer": "UI", "position": [0, 0, -100], "Camera": {"orthographic": true,
         "pixelsPerUnit": 100, "order": 1, "clear": false, "layers": ["UI"]}},
        {"name": "Canvas", "layer": "UI", "Canvas": {"camera": "../Camera", "distance": 100}, "children": [
          {"name": "Panel", "layer": "UI", "size": [540, 1920], "at": [-270, 0], "Image": {}}]}]})");
    const auto panel = Picture::FromSvg("Panel",
                                        "<svg width='40' height='40' data-slice='10 10 10 10'>"
                                        "<rect x='2' y='2' width='36' height='36' rx='8' fill='#00f'/></svg>");
    interface.Find("Canvas/Panel")->Require<Image>().picture = panel;
    Build(R"({"position": [-2.7, 0, 0], "MeshRenderer": {"material": {"glow": 1},
        "model": {"parts": [{"kind": "ellipsoid", "size": 2, "color": "#FF0000"}]}}})");
    Build(R"({"position": [-0.2, 3, 0], "MeshRenderer": {"material": {"glow": 1},
        "model": {"parts": [{"kind": "ellipsoid", "size": 2, "color": "#FF0000"}]}}})");
    // The panel is known to be opaque once it has been drawn.
    renderSystem.Capture();
    // The panel covers x from -5.4 to 0. The first ball lies wholly beneath it; the second reaches
    // from -1.2 to 0.8, and its part right of 0 must not be dropped along with the hidden one.
    EXPECT_EQ(Seen({{-2.7f, 0}, {-0.5f, 3}, {0.5f, 3}}), "BBR");
    // The middle, and the sides beside it from where the round corners end and filtering no longer blurs the edge:
    // the rounded square is opaque from about its third texel.
    const std::vector<Rect> opaque = panel->OpaqueAreas();
    // Areas are fractions of the picture. The slice of 10 out of 40 pixels gives 0.25 and 0.75,
    // the rows and columns that miss the round corners, hence one area across and one upright.
    ASSERT_EQ(opaque.size(), 2);
    const Rect& across = opaque[0];
    const Rect& upright = opaque[1];
    EXPECT_NEAR(across.min.y, 0.25f, 1e-4f);
    EXPECT_NEAR(across.max.y, 0.75f, 1e-4f);
    EXPECT_NEAR(upright.min.x, 0.25f, 1e-4f);
    EXPECT_NEAR(upright.max.x, 0.75f, 1e-4f);
    for (const float side : {across.min.x, 1 - across.max.x, upright.min.y, 1 - upright.max.y}) {
        EXPECT_GE(side, 5.0f / 40);
        EXPECT_LE(side, 7.0f / 40);
    }
}

TEST_F(RenderTest, ACameraFilmsIntoAPictureAndAModelIntoAnIcon) {
    Build(R"({"position": [0, 0, -5], "layer": "UI", "Camera": {"orthographic": true, "size": 1, "layers": ["UI"],
              "target": "Camera/Test/32x32", "background": "#0000FF"},
              "children": [{"position": [0, 1, 5], "SpriteRenderer": {"size": 2, "color": "#FF0000"}}]})");
    Build(R"({"position": [0, 5, 0], "SpriteRenderer": {"picture": "Camera/Test/32x32", "size": 4}})");
    const auto icon = Picture::FromSvg("Icon", R"(<svg width="40" height="40" data-angles="0 0 90"
        data-model='{"parts": [{"kind": "box", "size": [4, 1, 1], "color": "#00FF00", "glow": 1}]}'/>)");
    Paint([&](Painter& painter) { painter.DrawRect(icon.get(), {Vec2(-2), Vec2(2)}, kWhite); });
    // The first camera sees y from -1 to 1 and the red sprite starts at 0, so its picture is red
    // above blue; shown 4 units high around y = 5, that puts red at 6 and blue at 4. The icon's
    // long box is turned by 90 degrees and stands upright, so it is met at 1.5 up but not at 1.5
    // to the side.
    EXPECT_EQ(Seen({{0, 6}, {0, 4}, {0, 1.5f}, {1.5f, 0}}), "RBG.");
}

TEST_F(RenderTest, APortraitHasADarkLineRoundItsModelAndIsClearBeyond) {
    const auto model = Model::Load(R"({"parts": [{"kind": "box", "size": [4, 1, 1], "color": "#00FF00", "glow": 1}]})");
    // Fitted to the picture, the box fills rows 34 to 93 and columns 10 to 245, and the line is
    // a pixel and a half wide.
    const Bitmap portrait = DrawPortrait(*model, Vec3(0), 256, 128);
    const auto at = [&](int row) { return portrait.At(128, row); };
    EXPECT_EQ(at(64), (Pixel{0, 255, 0, 255}));
    // The rows right above and below the box. The line is dark, mostly opaque, and more blue than
    // red.
    for (const int row : {33, 94}) {
        const Pixel line = at(row);
        EXPECT_GT(line.a, 160) << row;
        EXPECT_LT(line.g, 60) << row;
        EXPECT_GT(line.b, 2 * line.r) << row;
    }
    for (const int row : {0, 30, 97, 127}) {
        EXPECT_EQ(at(row).a, 0) << row;
    }
    EXPECT_EQ(portrait.At(5, 64).a, 0);
    EXPECT_GT(portrait.At(8, 64).a, 160);
    EXPECT_EQ(portrait.At(10, 64), (Pixel{0, 255, 0, 255}));
}

class FocusPass : public Component, public PostRenderHandler {
public:
    void OnPostRender(const RenderTarget& source, const RenderTarget& destination) override {
        // One pixel stands for the blurred image. It is held in a variable because the material
        // reads it in the last blit, and the target must still be there then.
        const auto blurred = PostRender::TemporaryTarget(1, 1);
        PostRender::Blit(source, *blurred);
        material->SetTexture("_BlurTex", *blurred);
        material->SetFloat("_focalDistance", 0.1f);
        material->SetFloat("_farBlurScale", 50);
        PostRender::Blit(source, destination, material.get(), 1);
    }

    std::shared_ptr<ScreenMaterial> material = ScreenMaterial::Load("Shaders/DepthOfField");
};

TEST_F(RenderTest, APostRenderPassReadsTheImageAndItsDepth) {
    Build(R"({"MeshRenderer": {"material": {"glow": 1}, "model": {"parts": [
        {"kind": "box", "size": 2, "color": "#FF0000"}, {"kind": "box", "position": [0, 5, 0], "size": 2, "color": "#00FF00"},
        {"kind": "box", "position": [0, -5, 500], "size": 2, "color": "#00FF00"}]}}})");
    EXPECT_EQ(Seen({{0, 5}, {0, -5}}), "GG");
    camera.depthTexture = true;
    camera.Object().AddComponent<FocusPass>();
    // The camera is orthographic, so the box at z 500 looks as large as the near one and just the
    // depth tells them apart. The far one is replaced by the single blurred pixel, which takes its
    // colour from the middle of the image, where the red box is. The near one stays green.
    EXPECT_EQ(Seen({{0, 5}, {0, -5}}), "GR");
}

class Crosshair : public Component, public OverlayHandler {
public:
    void OnDrawOverlay(Overlay& overlay) override { overlay.WireBox(Vec3(0), Vec3(4), kWhite); }
};

TEST_F(RenderTest, TheOverlayShowsOnlyWhenAskedFor) {
    SceneObject::Create("Crosshair").AddComponent<Crosshair>();
    // The wire box is 4 wide, so its upper edge lies 2 units above the origin, which is 20 frame
    // pixels from row 96.
    const auto brightness = [&] { return renderSystem.Capture().At(54, 96 + 20).r; };
    EXPECT_EQ(brightness(), 0);
    RenderSystem::SetOverlayVisible(true);
    EXPECT_GT(brightness(), 0);
    // The setting is static and would outlast this test.
    RenderSystem::SetOverlayVisible(false);
}

TEST_F(RenderTest, ParticlesFlyWhereTheirSpeedAndGravityTakeThem) {
    Build(R"({"ParticleSystem": {"burst": 9, "lifetime": 5, "shape": "Box", "direction": [1, 0, 0], "speed": 3,
              "gravity": [0, -8, 0], "size": 3, "tint": "#FF0000"}})");
    RunFrames(61);
    // After about a second the particles are at x = 3 * 1 and y = -8 / 2 = -4. They are 3 wide, so
    // both other points are clear of them.
    EXPECT_EQ(Seen({{3, -4}, {0, 0}, {3, 0}}), "R..");
}

// Where they cross, the particles of the picture listed later lie on top, whatever the order they were thrown in.
TEST_F(RenderTest, ParticlesAreDrawnOnePictureAfterAnother) {
    const auto red =
        Picture::FromSvg("Red", "<svg width='8' height='8'><rect width='8' height='8' fill='#f00'/></svg>");
    const auto blue =
        Picture::FromSvg("Blue", "<svg width='8' height='8'><rect width='8' height='8' fill='#00f'/></svg>");
    for (const auto& [pictures, top] :
         {std::pair{std::vector{red, blue}, "B"}, std::pair{std::vector{blue, red}, "R"}}) {
        SceneObject& effect =
            Build(R"({"ParticleSystem": {"burst": 12, "lifetime": 5, "size": 2, "alphaOverLife": [1]}})");
        effect.Require<ParticleSystem>().pictures = pictures;
        RunFrames(1);
        EXPECT_EQ(Seen({{0, 0}}), top);
        // Otherwise the second effect would be drawn together with the first.
        effect.DestroyNow();
    }
}

TEST_F(RenderTest, AFaultyRendererIsReportedOnceAndTheRestIsDrawn) {
    Build(
        R"({"name": "Broken", "MeshRenderer": {"model": {"parts": [{"kind": "tube"}]}}, "SpriteRenderer": {"size": 1}})");
    // The mesh on the same object fails, yet its white sprite is drawn, in both captures. The
    // fault is still reported just once.
    EXPECT_EQ(Seen({{0, 0}}) + Seen({{0, 0}}), "WW");
    EXPECT_EQ(errors.Take("parts[0]: a tube needs two points"), 1);
}

TEST_F(RenderTest, TheFrameTurnsWithTheScreenAndTheShowcaseDrawsWithoutError) {
    Display::SetOrientation(Orientation::Landscape);
    Scenes::Load("EngineShowcase");
    RunSeconds(1);
    renderSystem.DrawFrame();
    EXPECT_EQ(renderSystem.Capture().Width(), 192);
    // The frame is a tenth of the screen, which now measures 1920 by 1080. Window y counts from
    // the top and screen y from the bottom: 1080 - 270 = 810.
    EXPECT_EQ(window.WindowToScreen({48, 27}), Vec2(480, 810));
    EXPECT_EQ(window.ScreenToWindow({480, 810}), Vec2(48, 27));

    // Height limits the scale to 960 / 1920 = 0.5, so the width is 540 and (1000 - 540) / 2 = 230
    // is left on each side.
    const PixelRect bars = Letterbox({1080, 1920}, 1000, 960);
    EXPECT_EQ(std::vector({bars.x, bars.y, bars.width, bars.height}), std::vector({230, 0, 540, 960}));
}

using RenderRestartTest = EngineTest;

TEST_F(RenderRestartTest, CachedPicturesGlyphsAndMeshesOutliveTheirWindow) {
    Scenes::Load("EngineShowcase");
    // Each call opens a window and closes it again on return, while the scene and its cached
    // pictures, glyphs and meshes stay. The pixels are copied out so that they outlive the frame.
    const auto capture = [] {
        Window window({.offscreen = true, .offscreenScale = kFrameScale});
        const Bitmap frame = RenderSystem(window).Capture();
        return std::vector(frame.Data(), frame.Data() + frame.Width() * frame.Height());
    };
    const std::vector<Pixel> first = capture();
    // Compared outside EXPECT_EQ, which would try to print both lists on a mismatch.
    EXPECT_TRUE(capture() == first);
    // Two blank frames would be equal as well; differing corners show that something was drawn.
    EXPECT_NE(first.front().b, first.back().b);
}

// Its cell went with the first window's context, so the second one has to place it anew.
TEST_F(RenderRestartTest, ASharedPictureIsPlacedAgainInTheNextWindow) {
    Build(R"({"position": [0, 0, -50], "Camera": {"orthographic": true, "pixelsPerUnit": 100, "background": "black",
              "layers": ["Default"]}})");
    SceneObject::Create("Sprite").AddComponent<SpriteRenderer>().picture =
        Picture::FromSvg("Framed",
                         "<svg width='16' height='16' data-ppu='2'><rect width='16' height='16' fill='#f00'/>"
                         "<rect x='4' y='4' width='8' height='8' fill='#0f0'/></svg>");
    // The same sprite is drawn through two windows in turn, and the first is gone before the
    // second opens. A place remembered from the first would point to a texture that no longer
    // exists.
    for (int opening = 0; opening < 2; ++opening) {
        Window window({.offscreen = true, .offscreenScale = kFrameScale});
        const Bitmap frame = RenderSystem(window).Capture();
        // 16 pixels at 2 per unit make 8 units, or columns 14 to 94 of the frame. The green middle
        // spans 34 to 74, so 54 is green and 18 lies in the red rim.
        EXPECT_EQ(frame.At(54, 96), Pixel(0, 255, 0, 255));
        EXPECT_EQ(frame.At(18, 96), Pixel(255, 0, 0, 255));
    }
}

}  // namespace
}  // namespace marlune
