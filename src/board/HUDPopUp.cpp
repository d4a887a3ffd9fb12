/*
 * Flashes a score by scaling a text label up from nothing and back again. The shown scale comes
 * from measuring a sample text, which also leaves the label hidden. Both display calls then set
 * the text and look and restart one timed routine.
 */
#include "board/HUDPopUp.h"

#include "board/BrizzGameManager.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kMeasuringScale = 0.5f;
constexpr float kSmallestExtent = 0.0000001f;

}  // namespace

void HUDPopUp::ListFields(FieldList& fields) {
    fields.Add("fontArrs", fontArrs);
    fields.Add("matArrs", matArrs);
    fields.Add("defaultFont", defaultFont);
    fields.Add("defaultMaterial", defaultMaterial);
}

void HUDPopUp::OnCreated() {
    myLabel = Object().Require<TextMesh>();
    // Show overwrites the label's style, so the first one is kept for any later Measure.
    m_MeasuringFont = myLabel->style;
    Measure();
}

void HUDPopUp::Measure() {
    myLabel->style = m_MeasuringFont;
    myLabel->text = "000";
    Object().SetLocalScale(Vec3(kMeasuringScale));
    const Vec3 extent = glm::max(QuorlUtils::findObjectBounds(Object()).size, Vec3(kSmallestExtent));
    // The width sets both x and y, so the digits keep their proportions. With a cell size of 1 and
    // a width of 2 measured at scale 0.5, the shown scale is 0.25.
    showSize = QuorlUtils::cgm->size * kMeasuringScale / Vec3(extent.x, extent.x, extent.z);
    SetShown(false);
}

void HUDPopUp::display(int score) {
    Show(score, defaultFont, defaultMaterial);
}

void HUDPopUp::display(int score, int pieceType) {
    Show(score, fontArrs.at(pieceType), matArrs.at(pieceType));
}

void HUDPopUp::Show(int score, const TextStyle& font, Color material) {
    myLabel->text = fmt::format("+{}", score);
    myLabel->style = font;
    myLabel->style.shade = material;
    // A routine still waiting from the last score would otherwise hide this one early.
    StopRoutine("showMe");
    StartRoutine(showMe(), "showMe");
}

Routine HUDPopUp::showMe() {
    SetShown(true);
    co_await WaitSeconds(kShowSeconds);
    SetShown(false);
}

void HUDPopUp::SetShown(bool isShown) {
    Object().SetLocalScale(isShown ? showSize : hideSize);
    myLabel->SetEnabled(isShown);
}

}  // namespace marlune
