/*
 * Draws the target fish's health bar from a rate and a position that its control hands in; it
 * keeps no health of its own.
 */
#include "level/health/FishHealthView.h"

#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelWidgets.h"
#include "level/health/FishHealthViewControl.h"

namespace marlune {

void FishHealthView::onViewAwake() {
    SetViewControl<FishHealthViewControl>();
    Tf_HealthPoint = Child("HealthStrandUI");
    Img_HealthPoint = Require<Image>("HealthStrandUI/Img_HealthPoint");
    Txt_HealthPoint = Require<Text>("HealthStrandUI/Txt_HealthPoint");
}

// A rate of 0.5 fills half the bar and reads 50%. Rates outside 0 to 1 are clamped first, so
// picture and text agree.
void FishHealthView::UpdateView(float curHealthRate) {
    const float share = Clamp01(curHealthRate);
    Img_HealthPoint->SetFillAmount(share);
    Txt_HealthPoint->SetText(FormatNumber(share * 100) + "%");
}

void FishHealthView::UpdateHealthPos(Vec3 position) {
    MoveKeepingDepth(*Tf_HealthPoint, position);
}

}  // namespace marlune
