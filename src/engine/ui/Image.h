// A picture in a rectangle, or plain colour without one. A picture with a border is sliced by itself.
//
//     "Image": {"picture": "Art/UI/Panel", "color": "#FFFFFFC0", "touchable": false}
//     "Image": {"picture": "Art/Icons/Coin", "keepAspect": true}
//     "Image": {"picture": "Art/UI/BarFill", "filled": true, "fillAmount": 0.3, "fillMethod": "Horizontal"}
//     "Image": {"color": "clear"}      draws nothing, but takes touches
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace marlune {

class Image : public Graphic {
public:
    void SetPicture(const std::string& key);
    // Gives the object the picture's own size.
    void SetNativeSize();

    float FillAmount() const { return Clamp01(m_Fill.amount); }
    void SetFillAmount(float amount) { m_Fill.amount = amount > 0 ? Clamp01(amount) : 0; }
    Tween TweenFill(float to, float seconds) { return Tween::Float(*this, m_Fill.amount, Clamp01(to), seconds); }

    void Draw(Painter& painter, Color tint) override;
    // The parts of its rectangle that Draw paints fully opaque with this tint, in its own space.
    std::vector<Rect> OpaqueAreas(Color tint) const;
    void ListFields(FieldList& fields) override;

    std::shared_ptr<Picture> picture;
    // Shown in its place while set; a button's states use it.
    std::shared_ptr<Picture> overridePicture;
    bool filled = false;
    // Fits the picture inside the rectangle without stretching it.
    bool keepAspect = false;
    float borderScale = 1;
    BlendMode blend = BlendMode::Alpha;

protected:
    void OnCreated() override;

private:
    Picture* Face() const;
    Rect Area() const;

    Fill m_Fill;
};

}  // namespace marlune
