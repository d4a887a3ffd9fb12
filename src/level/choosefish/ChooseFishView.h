// The widgets of the choice of fish: a row of slots, the card that one of them turns into, and the marker.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/choosefish/IChooseFishView.h"

namespace marlune {

class Image;
class Text;

class ChooseFishView : public ViewBase<IChooseFishView> {
public:
    void InitView(const std::vector<int>& fishIds, const std::vector<std::shared_ptr<Picture>>& icons,
                  const std::vector<std::string>& names, const std::vector<int>& rareRatioLevels,
                  const std::vector<int>& flakesNums, const std::vector<std::string>& descInfos) override;
    void SetBtnChooseOkOnClick(Action action) override;
    void SetBtnChooseCancelOnClick(Action action) override;
    void ChooseFishOnClick(int fishIndex, Action action) override;
    void ShowChoosedFishItem(int fishIndex) override;
    void CloseChoosedFishItem(int fishIndex) override;
    void SetChooseFishWindow(bool isShown, Vec3 position) override;
    void UpdateChooseFishPos(Vec3 position) override;

    void OnShowComplete() override;

private:
    void onViewAwake() override;
    // By so many slots toward the first, and then runs the action.
    void SlideCard(int slots, Action then);

    Ref<SceneObject> m_Tf_FishList;
    // By slot.
    std::vector<Ref<Button>> m_Btn_FishItemArr;
    std::vector<Ref<Image>> m_Img_FishIconArr;
    std::vector<Ref<Text>> m_Txt_FishNameArr;
    std::vector<Ref<Text>> m_Txt_FlakesNumArr;
    // Each slot's markers, one for each rarity level from 1.
    std::vector<std::vector<Ref<SceneObject>>> m_RareRatioLevelArr;
    std::vector<int> m_FishIdArr;
    std::vector<int> m_AllFishRRLArr;
    std::vector<std::string> m_FishDescInfoArr;

    Ref<SceneObject> m_ChoosedFishItem;
    Ref<SceneObject> m_ChoosedFishDesc;
    Ref<Image> m_ChoosedFishIcon;
    Ref<Text> m_Txt_ChoosedFishName;
    Ref<Text> m_Txt_ChoosedFlakesNum;
    Ref<Text> m_Txt_ChoosedFishDescInfo;
    std::vector<Ref<SceneObject>> m_Img_ChoosedRareRatioLevel;
    Ref<Button> m_Btn_Ok;
    Ref<Button> m_Btn_Cancel;
    Ref<SceneObject> m_Tf_ChooseFish;
    // From one slot to the one before it, in the world.
    float m_Offset_x = 0;
};

}  // namespace marlune
