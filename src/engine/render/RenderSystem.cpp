/*
 * Draws a frame from the scene tree. Draw gathers the renderers and overlay handlers once, lets
 * the cameras that film into pictures go first, then those on the screen, and runs drawOnTop last.
 * For each camera, DrawCamera sorts the renderers, sends them through the one shared Painter, adds
 * overlays and runs the post passes. DrawFrame keeps its target between frames and presents it,
 * while Capture draws into one of its own and reads it back.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Caustics.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PostRender.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace marlune {
namespace {

constexpr int kSmoothSamples = 4;
// A crowd of meshes is handed to a software renderer in parts, so that it fills the first while the rest are meshed.
constexpr int kSolidsForEachHandOver = 24;

bool isOverlayVisible = false;

struct QueuedRenderer {
    Renderer* renderer = nullptr;
    int layerRank = 0;
    int order = 0;
    bool isBlended = false;
    // Solid things go near to far, so that hidden pixels are never shaded; blended ones far to near.
    float depthKey = 0;

    bool operator<(const QueuedRenderer& other) const {
        // Depth decides only between equals in all the rest. A blended renderer of order 0 is
        // drawn before a solid one of order 1 in the same layer, but after the solid ones of order
        // 0.
        return std::tie(layerRank, order, isBlended, depthKey) <
               std::tie(other.layerRank, other.order, other.isBlended, other.depthKey);
    }
};

// A renderer that cannot be drawn is reported once and switched off, rather than reported sixty times a second.
template <class Action>
void DisablingOnError(Renderer& renderer, Action action) {
    try {
        action();
    } catch (...) {
        LogCurrentException("drawing " + renderer.Object().Path());
        // Later cameras and frames skip it through IsActiveAndEnabled, until something enables it
        // again.
        renderer.SetEnabled(false);
    }
}

std::vector<QueuedRenderer> SortForCamera(const std::vector<Renderer*>& renderers, const RenderContext& context) {
    std::vector<QueuedRenderer> queue;
    for (Renderer* renderer : renderers) {
        // Collect has already asked whether it is enabled, but an error under an earlier camera of
        // this frame may have switched it off since.
        if (!context.camera.layers.Contains(renderer->Object().Layer()) || !renderer->IsActiveAndEnabled()) {
            continue;
        }
        DisablingOnError(*renderer, [&] {
            const bool isSolid = renderer->IsSolid();
            // Scenery may lie far from its object's origin.
            const Vec3 place = isSolid ? renderer->WorldBounds().center : renderer->Object().Position();
            // The distance along the view direction, not the straight distance to the eye.
            const float depth = glm::dot(place - context.eye, context.forward);
            // Blended depths are negated: depths 10 and 4 give keys -10 and -4, so the far one
            // goes first. A sortingNudge of 7 on the far one makes its key -3 and moves it in
            // front.
            queue.push_back({renderer, Renderer::SortingLayerRank(renderer->sortingLayer), renderer->sortingOrder,
                             !isSolid, isSolid ? depth : renderer->sortingNudge - depth});
        });
    }
    // Equal keys keep the order of the tree, so such renderers do not swap places from frame to
    // frame.
    std::stable_sort(queue.begin(), queue.end());
    return queue;
}

// For each camera that draws on the screen, what the interface of the cameras after it paints over fully opaque.
std::map<const Camera*, std::vector<Rect>> PaintedOver(const std::vector<Ref<Camera>>& cameras,
                                                       const std::vector<Renderer*>& renderers) {
    std::map<const Camera*, std::vector<Rect>> painted;
    for (Renderer* renderer : renderers) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(renderer)) {
            if (const Ref<Camera> viewer = canvas->ViewingCamera()) {
                canvas->CollectCover(painted[viewer.Get()]);
            }
        }
    }
    std::map<const Camera*, std::vector<Rect>> paintedOver;
    std::vector<Rect> later;
    // Walks from the last camera to the first, handing out what has gathered before adding the
    // camera's own. With A, B and C drawn in that order, C gets nothing, B gets C's rectangles and
    // A gets those of both.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!(*camera)->target) {
            // Every camera on the screen gets an entry, even an empty one; the lookup with at() in
            // Draw relies on it.
            paintedOver[camera->Get()] = later;
            const std::vector<Rect>& own = painted[camera->Get()];
            later.insert(later.end(), own.begin(), own.end());
        }
    }
    return paintedOver;
}

void ClearTo(Color color) {
    // The colour is multiplied by its alpha, so white at half alpha clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<Atmosphere>("Atmosphere");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TextMesh>("TextMesh");
}

// What there is to draw this frame, in the order of the tree.
struct RenderSystem::Scenery {
    // An inactive object cuts off its whole branch. Components come before those of the children,
    // and this is the order that sorting keeps among equals. The lists hold plain pointers, good
    // only while the tree keeps those components.
    void Collect(const SceneObject& object) {
        if (!object.IsActive()) {
            return;
        }
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsDrawnByCamera()) {
                renderers.push_back(renderer);
            }
            if (isOverlayVisible && dynamic_cast<OverlayHandler*>(component.get())) {
                overlays.push_back(component.get());
            }
        }
        for (int index = 0; index < object.ChildCount(); ++index) {
            Collect(object.ChildAt(index));
        }
    }

    std::vector<Renderer*> renderers;
    std::vector<Component*> overlays;
};

RenderSystem::RenderSystem(Window& window) : m_Window(window) {}

RenderSystem::~RenderSystem() {
    // Forgets the prompt frames, so that IsBehindSince answers false once no window is drawing.
    Preparation::OnWindowClosed();
}

void RenderSystem::SetOverlayVisible(bool isVisible) {
    isOverlayVisible = isVisible;
}

void RenderSystem::DrawFrame(FrameKind kind) {
    Preparation::BeginFrame(kind);
    Draw(m_Frame, m_Window.IsSoftwareRendered() ? 1 : kSmoothSamples);
    Preparation::EndFrame();
    m_Window.Present(*m_Frame);
}

Bitmap RenderSystem::Capture() {
    std::unique_ptr<RenderTarget> frame;
    // No EndFrame is needed: a complete frame leaves nothing out, is not recorded, and already has
    // the kind that EndFrame would restore.
    Preparation::BeginFrame(FrameKind::Complete);
    Draw(frame, kSmoothSamples);
    return frame->Read();
}

void RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has no parent path, and there is no directory to make for it.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    Capture().SavePng(file);
}

void RenderSystem::Draw(std::unique_ptr<RenderTarget>& frame, int samples) {
    const Vec2 screen = Display::Size();
    m_Window.SetScreenSize(screen);
    const PixelRect viewport = m_Window.Viewport();
    // The target is kept from call to call and made anew only when the viewport changes size.
    if (!frame || frame->Width() != viewport.width || frame->Height() != viewport.height) {
        frame = std::make_unique<RenderTarget>(viewport.width, viewport.height, samples);
    }
    // Pixels for each unit of the virtual screen: a viewport 1600 wide over a screen of 800 gives
    // 2.
    Picture::BeginFrame(viewport.width / screen.x);
    AdvanceCaustics();
    ResetGlState();

    Scenery scenery;
    for (const Ref<SceneObject>& root : World::Roots()) {
        scenery.Collect(*root);
    }
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target) {
            const RenderTarget& target = camera->target->Target(samples);
            DrawCamera(*camera, target, scenery);
            // With several samples the picture's texture is filled only here, so this has to come
            // before a camera on the screen shows it.
            target.Resolve();
        }
    }
    frame->Bind();
    // A screen camera need not clear, and without this the previous frame would show through.
    ClearTo(kBlack);
    const std::map<const Camera*, std::vector<Rect>> paintedOver = PaintedOver(cameras, scenery.renderers);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) {
            DrawCamera(*camera, *frame, scenery, paintedOver.at(camera.Get()));
        }
    }
    // Comes after the cameras, so that what they need now has first call on the frame's allowance.
    Picture::PrepareForeseen();
    Font::Default().PrepareForeseen();
    if (drawOnTop) {
        // The origin is at the bottom left, with y going up.
        m_Painter.Begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y));
        Guarded("drawing on top", [this] { drawOnTop(m_Painter); });
        m_Painter.Reset();
        m_Painter.Flush();
    }
}

void RenderSystem::DrawCamera(const Camera& camera, const RenderTarget& target, const Scenery& scenery,
                              std::span<const Rect> paintedOver) {
    target.Bind();
    if (camera.clear) {
        ClearTo(camera.background);
    }
    const SceneObject& mount = camera.Object();
    RenderContext context{camera,        m_Painter,  camera.WorldToClip(), mount.Position(),
                          mount.Right(), mount.Up(), mount.Forward()};
    // A camera whose image is passed over afterwards may spread what is hidden into what is not.
    if (!PostRender::IsWanted(camera)) {
        context.paintedOver = paintedOver;
    }
    m_Painter.Begin(context.worldToClip);
    int solidsDrawn = 0;
    for (const QueuedRenderer& queued : SortForCamera(scenery.renderers, context)) {
        m_Painter.SetDepthTest(context.hasDepth && queued.renderer->depthTest);
        DisablingOnError(*queued.renderer, [&] { queued.renderer->Draw(context); });
        m_Painter.Reset();
        // Solid renderers alone are counted, so the hand-over comes after the 24th, the 48th and
        // so on.
        if (!queued.isBlended && ++solidsDrawn % kSolidsForEachHandOver == 0) {
            m_Painter.Flush();
            glFlush();
        }
    }
    // Overlays are drawn over the scene, whatever its depth.
    m_Painter.SetDepthTest(false);
    Overlay overlay(context);
    for (Component* component : scenery.overlays) {
        if (camera.layers.Contains(component->Object().Layer())) {
            // The cast cannot fail, since Collect lists only components that are OverlayHandlers.
            Guarded("OnDrawOverlay", [&] { dynamic_cast<OverlayHandler&>(*component).OnDrawOverlay(overlay); });
        }
    }
    // What the painter still holds has to reach the target before the post passes read it.
    m_Painter.Flush();
    Guarded("OnPostRender", [&] { PostRender::Run(camera, target); });
    // The passes bind targets of their own, and resolving changes the binding too. Draw counts on
    // the frame being bound when it goes on to drawOnTop.
    target.Bind();
    // A software renderer starts filling pixels only once it is handed the commands, so the next camera is prepared
    // while this one is being filled.
    glFlush();
}

}  // namespace marlune
