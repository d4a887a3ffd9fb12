#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace marlune {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

// The length of the colour tag that the text starts with, or 0.
std::size_t TagLength(std::string_view text) {
    const bool isTag = text.starts_with(kOpeningTag) || text.starts_with(kClosingTag);
    const std::size_t end = text.find('>');
    return isTag && end != std::string_view::npos ? end + 1 : 0;
}

// The text's length in bytes after each of its visible characters, with the tags that follow that character.
std::vector<std::size_t> TypingStops(std::string_view text) {
    std::vector<std::size_t> stops{0};
    while (stops.back() < text.size()) {
        const std::string_view rest = text.substr(stops.back());
        if (const std::size_t tag = TagLength(rest); tag > 0) {
            stops.back() += tag;
        } else {
            stops.push_back(stops.back() + FirstCharacters(rest, 1).size());
        }
    }
    return stops;
}

std::string WithTagClosed(std::string text) {
    const std::size_t opened = text.rfind(kOpeningTag);
    if (opened != std::string::npos && text.find(kClosingTag, opened) == std::string::npos) {
        text += kClosingTag;
    }
    return text;
}

}  // namespace

void Text::SetText(std::string text) {
    if (m_Text != text) {
        m_Text = std::move(text);
        FitObject();
    }
}

Tween Text::TweenTyping(std::string text, float seconds) {
    const std::vector<std::size_t> stops = TypingStops(text);
    const auto type = [this, text = std::move(text), stops](float progress) {
        constexpr float kRoundingError = 1e-3f;
        const auto typed = static_cast<std::size_t>(Clamp01(progress) * (stops.size() - 1) + kRoundingError);
        SetText(WithTagClosed(text.substr(0, stops[typed])));
    };
    return Tween::Value(*this, 0, 1, seconds, type).SetEase(Ease::Linear);
}

float Text::PreferredWidth() const {
    return TextLayout(m_Text, style).Size().x;
}

float Text::PreferredHeight() const {
    TextStyle unshrunk = style;
    unshrunk.minSize = 0;
    return TextLayout(m_Text, unshrunk, Object().Size()).Size().y;
}

const TextLayout& Text::Layout() {
    TextStyle opaque = style;
    opaque.color = color.WithAlpha(1);
    return m_Layout.Get(m_Text, opaque, Object().Size());
}

void Text::Draw(Painter& painter, Color tint) {
    if (!m_Text.empty() && color.a > 0) {
        painter.DrawText(Layout(), Object().LocalRect().min, tint.WithAlpha(tint.a * color.a));
    }
}

void Text::ListFields(FieldList& fields) {
    // The first field of a name is the one that is set, so the graphic's colour hides the style's.
    Graphic::ListFields(fields);
    style.ListFields(fields);
    fields.Add("text", m_Text);
    fields.Add("fit", fit);
}

void Text::OnActivated() {
    FitObject();
}

void Text::FitObject() {
    if (fit == TextFit::Width) {
        // A little over, so that rounding cannot make the text wrap.
        Object().SetSize({PreferredWidth() + 1, Object().Size().y});
    } else if (fit == TextFit::Height) {
        Object().SetSize({Object().Size().x, PreferredHeight()});
    }
}

}  // namespace marlune
