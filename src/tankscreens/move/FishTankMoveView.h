// Lists the player's tanks, each with how full it is and the buttons to enlarge it and to choose it.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/move/IFishTankMoveView.h"

namespace marlune {

class FishTankMoveView : public ViewBase<IFishTankMoveView> {
public:
    void CreateFishTankItem(int num) override;
    void SetFishTankInfo(int index, const std::string& name, const std::string& num, std::shared_ptr<Picture> icon,
                         Action expansion, Action put, bool canPut) override;

protected:
    void onViewAwake() override;

private:
    Ref<SceneObject> go_FishTankPanel;
    // The first child of the grid; only its copies are shown.
    Ref<SceneObject> go_FishTankItem;
    std::vector<Ref<SceneObject>> gridList;
};

}  // namespace marlune
