// The diary: a book with four tabs. Its one button is named "Exit". Each tab has one live page, which the Set calls
// fill. To turn within a tab: call its Next...Panel, refill the page, and call TurningPage.
#pragma once

#include <memory>

#include "core/blackboard/BlackboardRecords.h"
#include "core/ui/IViewBase.h"
#include "metascreens/diary/DiaryBook.h"

namespace marlune {

class Picture;
struct StoryBaseInfo;
struct UserStoryInfo;

class IDiaryView : public IViewBase {
public:
    static constexpr int kCollectionCells = 12;
    static constexpr int kAchievementCells = 5;

    // The page number at the foot of a page, and its two buttons.
    struct Pager {
        std::string index;
        Action left;
        Action right;
    };
    // Hears the name of the widget that was tapped.
    using WidgetAction = std::function<void(const std::string& name)>;

    // Under the name "Story", the action is added to all four tabs.
    virtual void ToggleAddAction(const std::string& name, std::function<void(bool)> action) = 0;
    // Turns a tab on as a tap would.
    virtual void SetTagsShowByType(AllEnum::DiaryType diaryType) = 0;
    // The name of the tab that is on; empty when none is.
    virtual std::string GetActiveLabelName() const = 0;
    virtual void SetTipActivity(AllEnum::DiaryType diaryType, bool isActive) = 0;
    // Builds the tab's new live page, out of sight.
    virtual void ShowDiaryType(AllEnum::DiaryType diaryType) = 0;
    virtual void TurningPage(TurnPage turnPage) = 0;
    virtual bool GetIsTurning() const = 0;
    // A tooltip at a collection cell, "0" to "11", or at one of the story page's buttons.
    virtual void SetHUDTextInfo(const std::string& info, const std::string& parent) = 0;

    // The buttons are "Icon", "Introduction" and "Button1" to "Button3".
    virtual void SetStoryInfo(const UserStoryInfo& userStoryInfo, const StoryBaseInfo& storyBaseInfo,
                              WidgetAction action, const Pager& pager) = 0;
    virtual void NextStoryPanel() = 0;

    // A cell with no entry, a locked one, a fish and an accessory.
    virtual void SetCollectionInfo(int index) = 0;
    virtual void SetCollectionInfo(int index, bool isNull) = 0;
    virtual void SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew,
                                   int rare, Action action) = 0;
    virtual void SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew,
                                   Action action) = 0;
    // The action hears the sub-tab that turns on.
    virtual void SetCollectionInfo(const Pager& pager, std::function<void(AllEnum::CollectionType)> toggleAction) = 0;
    // Turns a sub-tab on without running its action.
    virtual void ShowCollectionType(AllEnum::CollectionType collectionType) = 0;
    virtual void NextCollectionPanel() = 0;

    // A cell with no medal, a locked one and an earned one.
    virtual void SetAchievementInfo(int index) = 0;
    virtual void SetAchievementInfo(int index, const std::string& name, const std::string& introduction) = 0;
    virtual void SetAchievementInfo(int index, std::shared_ptr<Picture> icon, const std::string& name,
                                    const std::string& introduction, bool isNew, Action action) = 0;
    virtual void SetAchievementInfo(const Pager& pager, int unLockNum, int totalNum) = 0;
    virtual void NextAchievementPanel() = 0;
};

}  // namespace marlune
