// Opens the diary on the tab in the blackboard's OPEN_DIARY_TYPE_INFO, pages through it, claims its rewards and keeps
// its red dots. It changes no record itself: a page is filled again when the diary's store announces a change.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "data/player/UserAllDiaryData.h"
#include "metascreens/diary/IDiaryView.h"

namespace marlune {

class DiaryViewControl : public ViewBaseControl<IDiaryView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void SetOpenDiaryType();
    void ExitClick();

    void SwitchDiaryType(bool select);
    void ShowShopContent(bool right);
    void FillPage();
    void OnRecordsChanged(AllEnum::DiaryType kind);
    void CheckTip();
    bool CheckTip(AllEnum::DiaryType kind);

    void TurnPage(bool leftToRight);
    bool StepPage(int& page, int pageCount, int step);
    IDiaryView::Pager MakePager(int number, int count);

    void SetStoryInfo();
    void ShowStoryFunc(const std::string& buttonName);

    void SetCollectionInfo();
    void SetCollectionCell(int cell, const UserCollectionInfo& entry);
    int CollectionPageCount() const;
    void SwitchCollectionLabel(AllEnum::CollectionType type);
    void CollectionClick(int cell);

    void SetAchievementInfo();
    void SetAchievementCell(int cell, const UserAchievementInfo& medal);
    int AchievementPageCount() const;
    void AchievementClick(int cell);

    AllEnum::DiaryType diaryType{};
    std::string mainSceneName;
    // Something new waits somewhere in the diary.
    bool diaryMessage = false;

    int selectStoryLabel = 0;
    std::shared_ptr<UserStoryInfo> userStoryInfo;
    std::shared_ptr<const StoryBaseInfo> storyBaseInfo;

    AllEnum::CollectionType collectionType = AllEnum::CollectionType::Fish;
    SharedList<UserCollectionInfo> userCollectionInfoList;
    int selectCollectionIndex = 0;

    SharedList<UserAchievementInfo> userAchievementInfoList;
    int selectAchevementIndex = 0;
    // Kept from the request, since the push that moves the list on to the next tier can overtake the reply.
    ShowItemInfo m_ClaimedMedalReward;
};

}  // namespace marlune
