// The widgets of the diary: its tabs, the layouts of its pages, the swipe and the tooltip. DiaryBook turns the pages.
#pragma once

#include "core/ui/ViewBase.h"
#include "metascreens/diary/IDiaryView.h"

namespace marlune {

class Toggle;
struct PointerEvent;

// The controller fills a page cell by cell through the overloads that take an index, then finishes
// it with the overload that takes a Pager. The index is the place on the page, not in the player's
// list, so the same cell holds another entry after a turn.
class DiaryView : public ViewBase<IDiaryView> {
public:
    void ToggleAddAction(const std::string& name, std::function<void(bool)> action) override;
    void SetTagsShowByType(AllEnum::DiaryType diaryType) override;
    std::string GetActiveLabelName() const override;
    void SetTipActivity(AllEnum::DiaryType diaryType, bool isActive) override;
    void ShowDiaryType(AllEnum::DiaryType diaryType) override;
    // Both the turn and the question whether one is running go to go_Book, so the view keeps no
    // turning state of its own that could disagree with the book.
    void TurningPage(TurnPage turnPage) override { go_Book->TurningPage(turnPage); }
    bool GetIsTurning() const override { return go_Book->IsTurning(); }
    void SetHUDTextInfo(const std::string& info, const std::string& parent) override;

    void SetStoryInfo(const UserStoryInfo& userStoryInfo, const StoryBaseInfo& storyBaseInfo, WidgetAction action,
                      const Pager& pager) override;
    // Called before the page is filled again: the controller sets the old page aside, writes the
    // new contents and only then calls TurningPage. In another order the old contents would be
    // overwritten too early.
    void NextStoryPanel() override { SetAsideForTurn(*go_Info_Story_Panel); }

    // For a cell past the end of the list, as happens on a last page that is not full.
    void SetCollectionInfo(int index) override;
    // For an entry that exists but is still locked; the controller passes isNull as false.
    void SetCollectionInfo(int index, bool isNull) override;
    // For an unlocked fish. Other collection types go through the overload without a rarity.
    void SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew, int rare,
                           Action action) override;
    void SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew,
                           Action action) override;
    void SetCollectionInfo(const Pager& pager, std::function<void(AllEnum::CollectionType)> toggleAction) override;
    void ShowCollectionType(AllEnum::CollectionType collectionType) override;
    void NextCollectionPanel() override { SetAsideForTurn(*go_Info_Collection_Panel); }

    void SetAchievementInfo(int index) override;
    // For a locked medal, which gets its texts but neither picture nor click action.
    void SetAchievementInfo(int index, const std::string& name, const std::string& introduction) override;
    void SetAchievementInfo(int index, std::shared_ptr<Picture> icon, const std::string& name,
                            const std::string& introduction, bool isNew, Action action) override;
    // Both numbers span all pages: the unlocked medals and the length of the whole list shown.
    void SetAchievementInfo(const Pager& pager, int unLockNum, int totalNum) override;
    void NextAchievementPanel() override { SetAsideForTurn(*go_Info_Achievement_Panel); }

    void ListFields(FieldList& fields) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override { RemoveTooltip(); }
    void ToggleClick();
    void LockTabs(bool isLocked);
    void StartDrag(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);
    void SetAsideForTurn(SceneObject& page);
    void ShowPager(const SceneObject& page, const Pager& pager);
    SceneObject& ShowAchievementCell(int index, const std::string& name, const std::string& introduction,
                                     bool isLocked);
    void RemoveTooltip();

    Ref<DiaryBook> go_Book;
    Ref<SceneObject> go_Toggle_Labels;
    std::vector<Ref<Toggle>> diaryTypeList;
    Ref<SceneObject> go_Info_Story_Panel;
    Ref<SceneObject> go_Info_Collection_Panel;
    Ref<SceneObject> go_Info_Achievement_Panel;
    std::vector<Ref<SceneObject>> collectionInfoGridList;
    std::vector<Ref<SceneObject>> achievementInfoGridList;
    Ref<SceneObject> go_HUDText_Info;
    Vec2 dragPos{0};

    Color unLockName = Color::FromBytes(253, 97, 97);
    Color lockName = Color::FromBytes(204, 80, 80);
    Color unLockIntroduction = Color::FromBytes(176, 63, 63);
    Color lockIntroduction = Color::FromBytes(94, 94, 94);
};

}  // namespace marlune
