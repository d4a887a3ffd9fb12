// A picture: an SVG from the resources, a bitmap that code writes to, or what a camera films.
// It knows its size without being rasterised; its texture is made when it is first drawn (see Preparation.h). A small
// one from an SVG is kept in a shared texture for the painter, and has a texture of its own only if a mesh asks for it.
//
// The root element of the SVG gives the size in pixels and may carry:
//   data-slice="24 30 24 24"   the border that keeps its size when the picture is stretched: left bottom right top
//   data-ppu="32"              pixels for each world unit when drawn as a sprite (100)
//   data-pivot="0.5 0"         the point that sits on a sprite's position, from the bottom left (0.5 0.5)
//   data-density="2"           texels for each pixel: more if it is shown enlarged, less for a soft glow (1)
//   data-model="Models/Chest"  draws this model over the SVG, as large as fits: an icon that needs no drawing
//   data-angles="10 -70 0"     how that model is turned, in degrees
// The rasteriser knows shapes, paths, strokes, gradients, groups, transforms, opacity and <use>. It knows no text,
// filters, masks, clip paths or style sheets. Give gradients gradientUnits="userSpaceOnUse" inside transformed groups.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PicturePatch.h"
#include "engine/render/SvgDocument.h"

namespace marlune {

class RenderTarget;

// Where a picture's texels are to be found.
struct PicturePlace {
    unsigned texture = 0;
    // What of the texture the picture's own uv from 0 to 1 spans.
    Rect uv{Vec2(0), Vec2(1)};
};

class Picture {
public:
    // The picture of a resource key, shared by all who ask. Throws, naming the file, when it is missing or malformed.
    // Keys under "Camera/", such as "Camera/Preview/600x400", have no file: each is an empty picture of that size, for
    // a camera's `target` and the image that shows it to meet in.
    static std::shared_ptr<Picture> Load(const std::string& key);
    static std::shared_ptr<Picture> FromSvg(std::string name, const std::string& document);
    static std::shared_ptr<Picture> Blank(int width, int height, Color fill = {0, 0, 0, 0});

    Picture();
    ~Picture();

    const std::string& Name() const { return m_Name; }
    Vec2 Size() const { return m_Svg.size; }
    // In pixels: left, bottom, right, top.
    Vec4 Border() const { return m_Svg.border; }
    bool HasBorder() const { return m_Svg.border != Vec4(0); }
    Vec2 Pivot() const { return m_Svg.pivot; }
    float PixelsPerUnit() const { return m_Svg.pixelsPerUnit; }

    // The pixels, one for each of Size(), to read and to change. Changes show after Apply, wherever it is drawn.
    Bitmap& Pixels();
    void Apply() { m_IsStale = true; }

    // For the drawing code; these need a graphics context. The texture is 0 while it is not ready.
    PicturePlace Place();
    // One that is the picture's alone, for uv that spans all of it or beyond: a mesh's.
    unsigned Texture();
    bool IsOpaque() const { return m_IsOpaque; }
    // The smallest known patch that holds this part of the texture. Null for a picture that can change.
    const PicturePatch* PatchAround(const Rect& uv) const;
    // The parts, in uv, that its texture draws fully opaque: all of it, or for a sliced picture with an opaque middle
    // the middle widened and the middle heightened by what of the sides is opaque beside it. None until it has a
    // texture.
    std::vector<Rect> OpaqueAreas() const;
    RenderTarget& Target(int samples);
    // Large pictures are rasterised no finer than the window shows them, and let go of when long unused.
    static void BeginFrame(float pixelsPerScreenUnit);

    // Makes the texture over the next frames, once they have all they show and with what their allowance has left,
    // for a picture that is soon to be drawn: an icon of a screen that is one tap away, say. Until it is made, no
    // frame counts as complete, so that a loading screen stays up for it.
    static void Foresee(std::shared_ptr<Picture> picture);
    // For the render system, once a frame has been drawn.
    static void PrepareForeseen();

private:
    struct Drawing;

    bool IsLarge() const;
    float WantedDensity() const;
    bool IsUploaded() const;
    void Prepare();
    void PrepareDrawing();
    bool IsPortraitReady() const;
    void UploadDrawing(float density, const std::function<Bitmap()>& draw);
    void Upload(const Bitmap& premultiplied, bool withMipmaps);

    std::string m_Name;
    SvgDocument m_Svg;

    Bitmap m_Pixels;
    std::unique_ptr<Drawing> m_Coming;
    GpuObject m_Texture;
    PictureAtlas::Cell m_Cell;
    std::vector<PicturePatch> m_Patches;
    std::unique_ptr<RenderTarget> m_Target;
    float m_TextureDensity = 0;
    long m_LastDrawnFrame = 0;
    bool m_IsStale = false;
    bool m_IsOpaque = false;
    bool m_IsOwnTextureWanted = false;
};

}  // namespace marlune
