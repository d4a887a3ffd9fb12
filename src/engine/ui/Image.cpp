/*
 * Draws a picture, or plain colour when there is none, in the object's rectangle. Draw and
 * OpaqueAreas both take the picture from Face and the rectangle from Area, and must stay in step
 * so that the areas reported as opaque match what is painted.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
    // A 200 by 100 shape in a 100 by 100 area has room (0.5, 1); the smaller factor gives 100 by
    // 50, centred.
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::SetPicture(const std::string& key) {
    picture = Picture::Load(key);
}

void Image::SetNativeSize() {
    if (picture) {
        Object().SetSize(picture->Size());
    }
}

Picture* Image::Face() const {
    return overridePicture ? overridePicture.get() : picture.get();
}

Rect Image::Area() const {
    const Rect area = Object().LocalRect();
    return keepAspect && Face() ? FitInside(area, Face()->Size()) : area;
}

void Image::Draw(Painter& painter, Color tint) {
    const Color shown = color * tint;
    Picture* face = Face();
    const Rect area = Area();
    if (shown.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) {
        return;
    }
    painter.SetBlend(blend);
    // Filling wins over a border, so a filled picture is not sliced.
    if (filled) {
        painter.DrawFilled(face, area, shown, {m_Fill.method, m_Fill.origin, FillAmount(), m_Fill.clockwise});
    } else if (face && face->HasBorder()) {
        painter.DrawSliced(face, area, shown, borderScale);
    } else {
        painter.DrawRect(face, area, shown);
    }
    // The blend mode stays set on the painter, so it is put back for whatever is drawn next.
    painter.SetBlend(BlendMode::Alpha);
}

std::vector<Rect> Image::OpaqueAreas(Color tint) const {
    const Rect area = Area();
    if ((color * tint).a < 1 || blend != BlendMode::Alpha || filled || area.Size().x <= 0 || area.Size().y <= 0) {
        return {};
    }
    return Painter::OpaqueAreasOfSliced(Face(), area, borderScale);
}

void Image::ListFields(FieldList& fields) {
    Graphic::ListFields(fields);
    fields.Add("picture", picture);
    fields.Add("keepAspect", keepAspect);
    fields.Add("borderScale", borderScale);
    fields.Add("blend", blend);
    fields.Add("filled", filled);
    fields.Add("fillAmount", m_Fill.amount);
    fields.Add("fillMethod", m_Fill.method);
    fields.Add("fillOrigin", m_Fill.origin);
    fields.Add("fillClockwise", m_Fill.clockwise);
}

void Image::OnCreated() {
    const Anchoring& anchoring = Object().GetAnchoring();
    // Equal anchors and no sizeDelta leave the rectangle without a size, so the picture's is
    // taken. Anchors set apart take their size from the parent, and that is kept.
    if (anchoring.sizeDelta == Vec2(0) && anchoring.anchorMin == anchoring.anchorMax) {
        SetNativeSize();
    }
}

}  // namespace marlune
