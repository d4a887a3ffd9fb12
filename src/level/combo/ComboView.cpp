/*
 * Turns the length of a chain into a tier, and lets the tier pick the sprite, the number's style
 * and the banner's width. The lists filled through ListFields therefore need an entry for each
 * tier in kTiers. Badge and banner run as separate named routines, so a new cheer cuts off one of
 * its own kind and leaves the other running. Both stay hidden between cheers.
 */
#include "level/combo/ComboView.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/combo/ComboViewControl.h"

namespace marlune {
namespace {

struct Tier {
    int shortestChain;
    float bannerWidth;
};

// The rows must rise by shortestChain, as TierOf counts those reached and takes the last as the
// index. A chain of 7 reaches 2, 4 and 6, so it is tier 2 with a banner 1.4 wide; a chain of 1
// reaches none and gives -1.
constexpr Tier kTiers[] = {{2, 1}, {4, 1}, {6, 1.4f}, {8, 1.4f}, {9, 1.7f}};
// Must not drop below 2: displayComboOver uses the tier as an index unchecked, and a shorter chain
// has tier -1.
constexpr int kShortestPraised = 3;
constexpr float kStepSeconds = 0.5f;
constexpr float kPraiseRise = 100;

int TierOf(int combo) {
    const auto reached = std::ranges::count_if(kTiers, [combo](Tier tier) { return combo >= tier.shortestChain; });
    return static_cast<int>(reached) - 1;
}

void Spring(SceneObject& widget, Vec3 scale) {
    Tween::Scale(widget, scale, kStepSeconds).SetEase(Ease::OutElastic);
}

void SpringFromNothing(SceneObject& widget, Vec3 scale) {
    // A tween left from an interrupted cheer would go on changing the widget against the new one.
    Tween::KillAllOf(widget);
    widget.SetLocalScale(Vec3(0));
    Spring(widget, scale);
}

}  // namespace

void ComboView::ListFields(FieldList& fields) {
    ViewBase::ListFields(fields);
    fields.Add("ComboOnSpriteArrs", ComboOnSpriteArrs);
    fields.Add("ComboOnFontArrs", ComboOnFontArrs);
    fields.Add("ComboOverSpriteArrs", ComboOverSpriteArrs);
}

void ComboView::onViewAwake() {
    SetViewControl<ComboViewControl>();
    m_ComboOn = Child("ComboOn");
    Img_ComboText = Require<Image>("ComboOn/Img_ComboText");
    Txt_ComboNum = Require<Text>("ComboOn/Txt_ComboNum");
    m_ComboOver = Child("ComboOver");
    Img_Background = Child("ComboOver/Img_Background");
    Img_ComboOver = Require<Image>("ComboOver/Img_ComboOver");
}

void ComboView::onViewEnable() {
    m_ComboOn->SetActive(false);
    m_ComboOver->SetActive(false);
}

void ComboView::DisplayComboOn(int combo) {
    if (TierOf(combo) >= 0) {
        // Left running, the older routine would reach its end and hide the badge in the middle of
        // the new step.
        StopRoutine("displayComboOn");
        StartRoutine(displayComboOn(combo), "displayComboOn");
    }
}

void ComboView::DisplayComboOver(int combo) {
    if (combo >= kShortestPraised) {
        StopRoutine("displayComboOver");
        StartRoutine(displayComboOver(combo), "displayComboOver");
    }
}

Routine ComboView::displayComboOn(int combo) {
    const int tier = TierOf(combo);
    m_ComboOn->SetActive(true);
    Txt_ComboNum->style = ComboOnFontArrs.at(tier);
    Txt_ComboNum->SetNumber(combo);
    Img_ComboText->picture = ComboOnSpriteArrs.at(tier);
    SpringFromNothing(*m_ComboOn, Vec3(1));
    co_await WaitSeconds(kStepSeconds);
    m_ComboOn->SetActive(false);
}

Routine ComboView::displayComboOver(int combo) {
    const int tier = TierOf(combo);
    SceneObject& word = Img_ComboOver->Object();
    m_ComboOver->SetActive(true);
    SpringFromNothing(*Img_Background, {kTiers[tier].bannerWidth, 1, 1});
    Img_ComboOver->picture = ComboOverSpriteArrs.at(tier);
    // The last banner may have left the word raised and transparent, so both colour and place
    // start afresh.
    Img_ComboOver->color = kWhite;
    Img_ComboOver->SetNativeSize();
    word.SetLocalPosition(Vec3(0));
    SpringFromNothing(word, Vec3(1));
    co_await WaitSeconds(kStepSeconds);

    Spring(*Img_Background, Vec3(0));
    Tween::LocalMove(word, Axis::Y, kPraiseRise, kStepSeconds).OnUpdate(this, [this] {
        // The fade follows the height: at a rise of 25 the alpha is 0.75, at 100 it is 0.
        Img_ComboOver->color.a = 1 - Img_ComboOver->Object().LocalPosition().y / kPraiseRise;
    });
    co_await WaitSeconds(kStepSeconds);
    m_ComboOver->SetActive(false);
}

}  // namespace marlune
