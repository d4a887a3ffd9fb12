// The widgets of the magic tower's stars. No level opens this screen yet.
#pragma once

#include <vector>

#include "core/ui/ViewBase.h"
#include "level/magictower/IMagicTowerLevelView.h"

namespace marlune {

class Image;
class MagicTowerLevelViewControl;

class MagicTowerLevelView : public ViewBase<IMagicTowerLevelView> {
public:
    void SetViewActive(bool active, Vec3 position) override;
    void UpdateStarProgress(int level, float progress) override;
    Vec3 GetStarImagePos(int level) override;
    std::shared_ptr<Picture> GetStarImageSprite(int level) override;
    void UpgradeStarEff(int level) override;
    Component& GetHost() override { return *this; }

    MagicTowerLevelViewControl& Control() const;

private:
    void onViewAwake() override;
    void onViewEnable() override { UpdateStarProgress(0, 0); }

    // Empty for an unknown level.
    Ref<Image> StarOf(int level) const;

    Ref<SceneObject> m_Display;
    std::vector<Ref<Image>> m_Stars;
};

}  // namespace marlune
