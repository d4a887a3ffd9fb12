// The widgets of the target fish's health bar.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/health/IFishHealthView.h"

namespace marlune {

class Image;
class Text;

class FishHealthView : public ViewBase<IFishHealthView> {
public:
    void UpdateView(float curHealthRate) override;
    // Acts on the parent of the image and the text, so both appear and vanish together.
    void SetViewActive(bool active) override { Tf_HealthPoint->SetActive(active); }
    void UpdateHealthPos(Vec3 position) override;

private:
    void onViewAwake() override;
    // The bar starts full whenever the view is enabled, whatever an earlier use left on it.
    void onViewEnable() override { UpdateView(1); }

    Ref<SceneObject> Tf_HealthPoint;
    Ref<Image> Img_HealthPoint;
    Ref<Text> Txt_HealthPoint;
};

}  // namespace marlune
