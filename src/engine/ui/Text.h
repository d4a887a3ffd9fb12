// Text in a rectangle. It wraps, knows `<color=...>` tags, and takes no touches unless told to.
//
//     "Text": {"text": "开始", "size": 48, "color": "#5A3414", "align": "Left", "minSize": 30}
//     "Text": {"text": "12", "outlineWidth": 5, "outlineColor": "#12335E", "wrap": false, "fit": "Width"}
//
// It takes every field of TextStyle. With `fit`, the object is resized to the text.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace marlune {

MARLUNE_ENUM(TextFit, None, Width, Height);

class Text : public Graphic {
public:
    Text() { touchable = false; }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }
    // Types the text out, character by character at an even pace; tags take no time.
    Tween TweenTyping(std::string text, float seconds);

    // The width on one line, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const TextLayout& Layout();

    void Draw(Painter& painter, Color tint) override;
    void ListFields(FieldList& fields) override;

    // Its colour is not used: `color` is.
    TextStyle style;
    TextFit fit = TextFit::None;

protected:
    void OnActivated() override;

private:
    void FitObject();

    std::string m_Text;
    CachedTextLayout m_Layout;
};

}  // namespace marlune
