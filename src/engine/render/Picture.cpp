#include "engine/render/Picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/base/BackgroundJob.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshShading.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/Preparation.h"
#include "engine/render/RenderTarget.h"
#include "engine/resource/Resources.h"

namespace marlune {
namespace {

constexpr std::string_view kCameraFolder = "Camera/";
constexpr float kLargeArea = 400 * 400;
// Up to this many texels are rasterised in about a millisecond, which is not worth a frame's delay.
constexpr float kQuickArea = 160 * 160;
// A large picture stands in for itself at this density until it has been rasterised, so that it leaves no hole.
constexpr float kSketchDensity = 1.0f / 12;
constexpr float kLargestSide = 4096;
// A window has to grow by this much before its large pictures are rasterised again.
constexpr float kRegrowth = 1.2f;
// Large textures that are not on the screen are let go of, oldest first, while all of them hold more texels than this.
constexpr float kLargeTexelBudget = 8e6f;

float screenScale = 1;
long frameNumber = 0;

std::unordered_map<std::string, std::shared_ptr<Picture>>& LoadedPictures() {
    static std::unordered_map<std::string, std::shared_ptr<Picture>> pictures;
    return pictures;
}

std::vector<std::shared_ptr<Picture>>& ForeseenPictures() {
    static std::vector<std::shared_ptr<Picture>> pictures;
    return pictures;
}

std::shared_ptr<Picture> CameraPicture(const std::string& key) {
    int width = 0;
    int height = 0;
    if (std::sscanf(key.c_str() + key.rfind('/'), "/%4dx%4d", &width, &height) != 2) {
        throw ContentError(fmt::format("the picture \"{}\" must end in its size, such as /600x400", key));
    }
    return Picture::Blank(width, height);
}

// Safe on any thread.
Bitmap Rasterise(const SvgDocument& svg, float density, const std::string& name) {
    const glm::ivec2 size(glm::max(glm::round(svg.size * density), 1.0f));
    try {
        return Bitmap::FromSvg(svg.text, size.x, size.y);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}.svg: {}", name, error.what()));
    }
}

}  // namespace

// A picture being rasterised in the background.
struct Picture::Drawing {
    Drawing(const SvgDocument& svg, float density, const std::string& name)
        : density(density), job([=, result = bitmap] { *result = Rasterise(svg, density, name).Premultiplied(); }) {}

    Bitmap Take() {
        job.Wait();
        return std::move(*bitmap);
    }

    float density;
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>();
    BackgroundJob job;
};

Picture::Picture() = default;

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Load(const std::string& key) {
    if (const auto found = LoadedPictures().find(key); found != LoadedPictures().end()) {
        return found->second;
    }
    std::shared_ptr<Picture> picture =
        key.starts_with(kCameraFolder) ? CameraPicture(key) : FromSvg(key, Resources::Require(key, ".svg"));
    picture->m_Name = key;
    return LoadedPictures()[key] = picture;
}

std::shared_ptr<Picture> Picture::FromSvg(std::string name, const std::string& document) {
    auto picture = std::make_shared<Picture>();
    picture->m_Svg = SvgDocument::Parse(document, name + ".svg");
    picture->m_Name = std::move(name);
    return picture;
}

std::shared_ptr<Picture> Picture::Blank(int width, int height, Color fill) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw ContentError(fmt::format("a picture cannot be {} by {} pixels", width, height));
    }
    auto picture = std::make_shared<Picture>();
    picture->m_Svg.size = Vec2(width, height);
    picture->m_Pixels = Bitmap(width, height, Pixel::From(fill));
    return picture;
}

Bitmap& Picture::Pixels() {
    if (m_Pixels.IsEmpty()) {
        m_Pixels = Rasterise(m_Svg, 1, m_Name);
    }
    return m_Pixels;
}

bool Picture::IsLarge() const {
    return Size().x * Size().y > kLargeArea;
}

float Picture::WantedDensity() const {
    const float density = m_Svg.density * (IsLarge() ? screenScale : 1);
    return std::min(density, kLargestSide / std::max(Size().x, Size().y));
}

PicturePlace Picture::Place() {
    Prepare();
    if (m_Target && m_Target->IsAlive()) {
        return {m_Target->ColorTexture()};
    }
    if (m_Cell) {
        return {m_Cell.Texture(), m_Cell.Uv()};
    }
    return {m_Texture ? m_Texture.Id() : 0};
}

unsigned Picture::Texture() {
    m_IsOwnTextureWanted = true;
    Prepare();
    if (m_Target && m_Target->IsAlive()) {
        return m_Target->ColorTexture();
    }
    return m_Texture ? m_Texture.Id() : 0;
}

// Both its texture and its cell go with the graphics context, and a large picture's texture may be let go of.
bool Picture::IsUploaded() const {
    return (m_Cell && !m_IsOwnTextureWanted) || m_Texture;
}

void Picture::Prepare() {
    m_LastDrawnFrame = frameNumber;
    if (m_Target && m_Target->IsAlive()) {
        return;
    }
    if (!m_Pixels.IsEmpty()) {
        if (!m_Texture || m_IsStale) {
            Upload(m_Pixels.Premultiplied(), false);
        }
    } else if (!IsUploaded() || WantedDensity() > m_TextureDensity * kRegrowth) {
        PrepareDrawing();
    }
}

void Picture::PrepareDrawing() {
    const auto drawNow = [this](float density) {
        UploadDrawing(density, [&] { return Rasterise(m_Svg, density, m_Name).Premultiplied(); });
    };
    const float density = WantedDensity();
    if (!IsPortraitReady()) {
        return;
    }
    if (Size().x * Size().y * density * density <= kQuickArea) {
        Preparation::Attempt([&] { drawNow(density); });
        return;
    }
    if (!m_Coming) {
        m_Coming = std::make_unique<Drawing>(m_Svg, density, m_Name);
    }
    if (Preparation::CanUse(m_Coming->job)) {
        if (Preparation::Attempt([&] { UploadDrawing(m_Coming->density, [&] { return m_Coming->Take(); }); })) {
            m_Coming.reset();
        }
    } else if (!m_Texture && IsLarge() && m_Svg.model.empty()) {
        drawNow(kSketchDensity);
    }
}

// True for a picture without a model, and for one whose model is faulty: drawing it reports that.
bool Picture::IsPortraitReady() const {
    try {
        if (m_Svg.model.empty()) {
            return true;
        }
        const std::shared_ptr<Model> model = Model::Load(m_Svg.model);
        const std::shared_ptr<Picture>& skin = model->DefaultMaterial().picture;
        const bool isMeshed = model->PrepareMesh();
        return (!skin || skin->Texture() != 0) && isMeshed;
    } catch (const std::exception&) {
        return true;
    }
}

// A faulty picture is reported once and stays clear, so that it does not take the rest of its screen with it.
void Picture::UploadDrawing(float density, const std::function<Bitmap()>& draw) {
    m_TextureDensity = density;
    Bitmap bitmap(1, 1);
    Guarded(m_Name + ".svg", [&] {
        bitmap = draw();
        if (!m_Svg.model.empty()) {
            bitmap.LayOver(DrawPortrait(*Model::Load(m_Svg.model), m_Svg.modelAngles, bitmap.Width(), bitmap.Height()));
        }
    });
    Upload(bitmap, true);
    m_Patches = SurveyPatches(bitmap, Border() / Vec4(Size(), Size()));
}

const PicturePatch* Picture::PatchAround(const Rect& uv) const {
    constexpr float kRounding = 1e-5f;
    const auto holds = [&](const PicturePatch& patch) {
        const Rect area{patch.area.min - kRounding, patch.area.max + kRounding};
        return area.Contains(uv.min) && area.Contains(uv.max);
    };
    const auto found = std::ranges::find_if(m_Patches, holds);
    return found == m_Patches.end() || !m_Pixels.IsEmpty() || m_Target ? nullptr : &*found;
}

std::vector<Rect> Picture::OpaqueAreas() const {
    enum Slice { kBottom = 1, kLeft = 3, kMiddle = 4, kRight = 5, kTop = 7 };
    if (!(m_Texture || m_Cell) || m_IsStale || m_Target) {
        return {};
    }
    if (m_IsOpaque) {
        return {Rect{Vec2(0), Vec2(1)}};
    }
    if (!HasBorder() || m_Patches.size() <= kTop || !m_Patches[kMiddle].isOpaque || !m_Pixels.IsEmpty()) {
        return {};
    }
    const auto reaches = [&](Slice side) { return m_Patches[side].opaqueBeside.Size().x > 0; };
    Rect across = m_Patches[kMiddle].area;
    Rect upright = across;
    if (reaches(kLeft)) {
        across.min.x = m_Patches[kLeft].opaqueBeside.min.x;
    }
    if (reaches(kRight)) {
        across.max.x = m_Patches[kRight].opaqueBeside.max.x;
    }
    if (reaches(kBottom)) {
        upright.min.y = m_Patches[kBottom].opaqueBeside.min.y;
    }
    if (reaches(kTop)) {
        upright.max.y = m_Patches[kTop].opaqueBeside.max.y;
    }
    if (upright.min == across.min && upright.max == across.max) {
        return {across};
    }
    return {across, upright};
}

// Pixels that code changes, and large pictures, which are rasterised again at other densities, keep to their own.
void Picture::Upload(const Bitmap& premultiplied, bool withMipmaps) {
    const int width = premultiplied.Width();
    const int height = premultiplied.Height();
    const bool isShared = withMipmaps && !IsLarge() && PictureAtlas::Takes(width, height);
    // Drawn anew, it may look different, so it takes a fresh cell and the old one is freed.
    m_Cell = isShared ? PictureAtlas::Take(premultiplied) : PictureAtlas::Cell();
    if (isShared && !m_IsOwnTextureWanted) {
        m_Texture = {};
    } else {
        const int levels = withMipmaps ? MipmapLevels(width, height) : 1;
        m_Texture = MakeTexture(width, height, GL_RGBA8, GL_LINEAR, levels);
        UploadLevels(premultiplied, levels);
    }
    m_IsOpaque = premultiplied.IsOpaque();
    m_IsStale = false;
}

RenderTarget& Picture::Target(int samples) {
    if (!m_Target || !m_Target->IsAlive() || m_Target->Samples() != samples) {
        m_Target = std::make_unique<RenderTarget>(static_cast<int>(Size().x), static_cast<int>(Size().y), samples);
        m_IsOpaque = false;
    }
    return *m_Target;
}

void Picture::BeginFrame(float pixelsPerScreenUnit) {
    screenScale = pixelsPerScreenUnit;
    ++frameNumber;
    float texels = 0;
    Picture* oldest = nullptr;
    for (const auto& [key, picture] : LoadedPictures()) {
        if (picture->m_Texture && picture->IsLarge()) {
            const Vec2 size = picture->Size() * picture->m_TextureDensity;
            texels += size.x * size.y;
            oldest = !oldest || picture->m_LastDrawnFrame < oldest->m_LastDrawnFrame ? picture.get() : oldest;
        }
    }
    if (texels > kLargeTexelBudget && oldest->m_LastDrawnFrame < frameNumber - 1) {
        oldest->m_Texture = {};
    }
}

// Without a window nothing is drawn, so a picture is listed once however often it is foreseen.
void Picture::Foresee(std::shared_ptr<Picture> picture) {
    if (std::ranges::find(ForeseenPictures(), picture) == ForeseenPictures().end()) {
        ForeseenPictures().push_back(std::move(picture));
    }
}

void Picture::PrepareForeseen() {
    // What is on the screen comes first, such as a new scene behind its loading screen.
    if (Preparation::IsFrameShort()) {
        return;
    }
    // A large picture shows a sketch while it is being rasterised; only the finished texture will do.
    std::vector<std::shared_ptr<Picture>>& pictures = ForeseenPictures();
    for (auto picture = pictures.begin(); picture != pictures.end() && Preparation::HasSpareTime();) {
        if ((*picture)->Place().texture != 0 && !(*picture)->m_Coming) {
            picture = pictures.erase(picture);
        } else {
            ++picture;
        }
    }
}

}  // namespace marlune
