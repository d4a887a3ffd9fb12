// Runs the fish book: sorts and selects the tank's fish, and asks the server to act on them. It never changes a fish
// itself, but draws again when the player's data has changed.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "tankscreens/book/IFishTankFishIllustrationView.h"

namespace marlune {

struct UserFishTankInfo;

class FishTankFishIllustrationViewControl : public ViewBaseControl<IFishTankFishIllustrationView> {
public:
    using ViewBaseControl::ViewBaseControl;

protected:
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

private:
    struct BindProcesser;
    using FishList = std::vector<std::shared_ptr<UserFishInfo>>;

    // The tank record's own list, which is sorted in place.
    FishList& userFishInfos() const;
    int FishCount() const { return static_cast<int>(userFishInfos().size()); }
    int CellCount() const;
    const std::shared_ptr<UserFishInfo>& SelectedFish() const { return userFishInfos().at(select); }

    void UpdatePanel();
    void ShowFishGrid();
    void ShowCell(int index);
    void ShowFishInfo();
    void ShowNumFishInfo(int index);
    void Select(int index);
    void GridClick(int index);
    void LeftClick();
    void RightClick();
    void StepTo(int index);
    void SortSelect(int value);
    void SetNoNew();
    void SetAllItemNotNew();
    void ShowToggle();
    void ResetTicks();

    void BindActions();
    void BindReplies();
    // The ticked fish in the multi-select mode, and else the one on show.
    FishList ChosenFish();
    void SellClick();
    void MoveClick();
    void AddFeedingClick() const;
    void SwitchFishBattle() const;
    void CallClick() const;
    void ActiveSkillClick() const;
    void UnlockItem(int index) const;

    int openFishTankId = 0;
    std::shared_ptr<UserFishTankInfo> userFishTankInfo;
    int select = -1;
    // The fish that was selected last, by which it is found again after a sort.
    int soleId = -1;
    // 0 puts rarity first, 1 level.
    int sortType = 0;
    bool showToggle = false;
    bool allNotNew = true;
};

}  // namespace marlune
