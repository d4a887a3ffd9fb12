/*
 * Draws the diary's story, collection and achievement pages from values and actions that it is
 * given, and reports swipes over the message bus. ShowDiaryType has to run before a page is
 * filled, because it clones the page's template into the book and points the panel and the cell
 * lists at that clone. For a turn within a tab, SetAsideForTurn leaves a copy on show while the
 * same page is refilled. One tooltip exists at a time, and the steps that change or turn a page
 * remove it.
 */
#include "metascreens/diary/DiaryView.h"

#include <fmt/format.h>

#include "core/AssetsNameStrings.h"
#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "core/ui/Widgets.h"
#include "data/player/UserAllDiaryData.h"
#include "data/tables/DiaryData.h"
#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "metascreens/diary/DiaryViewControl.h"
#include "metascreens/diary/HUDTextManager.h"
#include "metascreens/diary/StoryButtons.h"

namespace marlune {
namespace {

using AllEnum::CollectionType;
using AllEnum::DiaryType;

constexpr int kSwipesPerScreen = 3;
constexpr int kStarsPerChapter = 90;
constexpr int kPoemEntry = 2;
// Spaces the picture ids by chapter: action 2 of chapter 3 has picture 3 * 100 + 2 = 302. An
// action number of 100 or more would run into the next chapter's ids.
constexpr int kPicturesPerChapter = 100;

void ShowStoryAction(const SceneObject& page, const StoryButton& action, const UserStoryInfo& story,
                     const StoryBaseInfo& chapter) {
    const SceneObject& frame = page.Child(fmt::format("Action/{}", action.number));
    const int pictureId = chapter.ChapterId * kPicturesPerChapter + action.number;
    frame.Require<Image>().picture = ImageResManager::Instance().GetImage(ImageResType::IRT_DS_Story, pictureId);
    // The button table holds pointers to members, so each entry says which flags of the story
    // record belong to it.
    frame.Child("New").SetActive(story.*action.isNew);

    const bool isUnlocked = story.*action.isUnlocked;
    page.Require<Button>(action.path).SetInteractable(isUnlocked);
    // The label is found by position, so it has to stay the button's first child in the prefab.
    Text& label = page.Child(action.path).ChildAt(0).Require<Text>();
    label.SetText(StoryEntry(chapter, action.entry).Name);
    label.color = isUnlocked ? kRed : kWhite;
}

}  // namespace

void DiaryView::ToggleAddAction(const std::string& name, std::function<void(bool)> action) {
    // One name stands for the whole row of tabs: "Story" adds the action to every tab, and other
    // names are ignored. The action learns only on or off, and GetActiveLabelName tells which tab
    // it is.
    if (name != "Story") {
        return;
    }
    for (const Ref<Toggle>& tab : diaryTypeList) {
        tab->onValueChanged.Add(this, action);
        // A change of tab turns one off and another on, so a sound on both would be heard twice.
        tab->onValueChanged.Add(PlayClickSoundWhenOn);
    }
}

void DiaryView::SetTagsShowByType(DiaryType diaryType) {
    // The tabs have to stand in the order of DiaryType's values, since the value is used as the
    // position.
    diaryTypeList.at(static_cast<int>(diaryType))->SetOn(true);
}

// Reads what ToggleClick has set, and gives an empty name when no label is active, as when every
// tab is off.
std::string DiaryView::GetActiveLabelName() const {
    for (const Ref<SceneObject>& label : go_Toggle_Labels->Children()) {
        if (label->IsActiveSelf()) {
            return label->Name();
        }
    }
    return {};
}

void DiaryView::SetTipActivity(DiaryType diaryType, bool isActive) {
    Child("Book/Tip/" + EnumName(diaryType)).SetActive(isActive);
}

void DiaryView::ShowDiaryType(DiaryType diaryType) {
    // The template in the prefab is only copied, so a tab always opens on a fresh page while the
    // old one stays in the book until it is turned away.
    SceneObject& page = go_Book->AddTabPage(Child("Book/" + EnumName(diaryType) + "Panel"));
    if (diaryType == DiaryType::Story) {
        go_Info_Story_Panel = page;
    } else if (diaryType == DiaryType::Collection) {
        go_Info_Collection_Panel = page;
        collectionInfoGridList = RefillFromTemplate(page.Child("Grid"), kCollectionCells);
    } else if (diaryType == DiaryType::Achievement) {
        go_Info_Achievement_Panel = page;
        achievementInfoGridList = RefillFromTemplate(page.Child("Grid"), kAchievementCells);
    }
    RemoveTooltip();
}

void DiaryView::SetHUDTextInfo(const std::string& info, const std::string& parent) {
    RemoveTooltip();
    Ref<SceneObject> target;
    bool isBelow = false;
    // A parent that reads as a number is a collection cell, and otherwise it is looked up as a
    // story button. When neither fits, nothing is shown, but the previous tooltip is already gone.
    if (const std::optional<int> cell = ParseInt(parent)) {
        target = collectionInfoGridList.at(*cell);
        // The first half of the cells have the tooltip below them, and the second half above.
        isBelow = *cell < kCollectionCells / 2;
    } else if (const StoryButton* button = FindStoryButton(parent)) {
        target = go_Info_Story_Panel->Child(button->path);
        isBelow = !button->IsAction();
    } else {
        return;
    }
    // The names run opposite to the position: HUDTextUp is the one that hangs below its target.
    const std::string key = fmt::format("{}/{}", ScreenFolder::kDiary, isBelow ? "HUDTextUp" : "HUDTextDown");
    go_HUDText_Info = Prefab::Require(key)->Instantiate(Object());
    HUDTextManager& tooltip = go_HUDText_Info->Require<HUDTextManager>();
    tooltip.SetPos(*target, isBelow);
    tooltip.SetInfo(info);
}

void DiaryView::SetStoryInfo(const UserStoryInfo& userStoryInfo, const StoryBaseInfo& storyBaseInfo,
                             WidgetAction action, const Pager& pager) {
    const SceneObject& page = *go_Info_Story_Panel;
    page.Require<Text>("Name").SetText(storyBaseInfo.ChapterName);
    page.Require<Image>("Frame/Icon").picture =
        ImageResManager::Instance().GetImage(ImageResType::IRT_DS_FishTank, storyBaseInfo.ChapterId);
    page.Require<Text>("Frame/Star/Text").SetText(fmt::format("{} / {}", userStoryInfo.StarNum, kStarsPerChapter));
    page.Require<Text>("Poetry").SetText(StoryEntry(storyBaseInfo, kPoemEntry).Introduction);
    for (const StoryButton& button : kStoryButtons) {
        if (button.IsAction()) {
            ShowStoryAction(page, button, userStoryInfo, storyBaseInfo);
        }
        // One action serves all the buttons; binding the button's name as its first argument tells
        // it which was tapped.
        SetClickAction(page.Require<Button>(button.path), this, std::bind_front(action, button.name));
    }
    ShowPager(page, pager);
}

void DiaryView::SetCollectionInfo(int index) {
    collectionInfoGridList.at(index)->SetActive(false);
}

// Shows a cell that can't be tapped. Despite its name, isNull set to true shows the cell's parts,
// and false leaves the bare frame.
void DiaryView::SetCollectionInfo(int index, bool isNull) {
    SceneObject& cell = *collectionInfoGridList.at(index);
    cell.SetActive(true);
    cell.Require<Image>().touchable = false;
    for (const Ref<SceneObject>& part : cell.Children()) {
        part->SetActive(isNull);
    }
}

void DiaryView::SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew,
                                  int rare, Action action) {
    // The shorter overload hides the rarity marks, so it has to run before they are shown. A rare
    // of 3 then leaves only the mark named "3".
    SetCollectionInfo(index, std::move(icon), name, isNew, std::move(action));
    SceneObject& marks = collectionInfoGridList.at(index)->Child("Rare");
    marks.SetActive(true);
    ShowOnlyNamed(marks, std::to_string(rare));
}

void DiaryView::SetCollectionInfo(int index, std::shared_ptr<Picture> icon, const std::string& name, bool isNew,
                                  Action action) {
    // Switches on every part and turns touch off, so touch and the New and Rare marks have to be
    // set after it.
    SetCollectionInfo(index, true);
    const SceneObject& cell = *collectionInfoGridList.at(index);
    cell.Require<Image>().touchable = true;
    cell.Child("New").SetActive(isNew);
    cell.Child("Rare").SetActive(false);
    cell.Require<Image>("Icon").picture = std::move(icon);
    cell.Require<Text>("Name/Text").SetText(name);
    SetClickAction(cell.Require<Button>(), this, std::move(action));
}

void DiaryView::SetCollectionInfo(const Pager& pager, std::function<void(CollectionType)> toggleAction) {
    ShowPager(*go_Info_Collection_Panel, pager);
    for (const CollectionType type : {CollectionType::Fish, CollectionType::Accessory}) {
        Event<bool>& changed = go_Info_Collection_Panel->Require<Toggle>("Labels/" + EnumName(type)).onValueChanged;
        // The same page is filled again at each turn within the tab. Without this, listeners would
        // pile up and one tap would run the action several times.
        changed.Clear();
        changed.Add(this, [toggleAction, type](bool isOn) {
            // The toggle that goes off reports as well, and passing that on would ask for the type
            // being left.
            if (isOn) {
                toggleAction(type);
            }
        });
    }
    RemoveTooltip();
}

void DiaryView::ShowCollectionType(CollectionType collectionType) {
    // Set quietly, so that showing the current type doesn't run the toggle's action as a tap
    // would.
    go_Info_Collection_Panel->Require<Toggle>("Labels/" + EnumName(collectionType)).SetOnQuietly(true);
}

void DiaryView::SetAchievementInfo(int index) {
    achievementInfoGridList.at(index)->SetActive(false);
}

void DiaryView::SetAchievementInfo(int index, const std::string& name, const std::string& introduction) {
    // The locked form hides NewBG, which carries the button, so a locked medal can't be tapped.
    const SceneObject& cell = ShowAchievementCell(index, name, introduction, true);
    for (const char* part : {"BG", "NewBG", "New"}) {
        cell.Child(part).SetActive(false);
    }
}

void DiaryView::SetAchievementInfo(int index, std::shared_ptr<Picture> icon, const std::string& name,
                                   const std::string& introduction, bool isNew, Action action) {
    const SceneObject& cell = ShowAchievementCell(index, name, introduction, false);
    cell.Child("BG").SetActive(!isNew);
    cell.Child("NewBG").SetActive(isNew);
    cell.Child("New").SetActive(isNew);
    cell.Require<Image>("Icon").picture = std::move(icon);
    // The button lies on NewBG, which is active only for a new medal, so the action can run only
    // while the medal is unseen.
    SetClickAction(cell.Require<Button>("NewBG"), this, std::move(action));
}

void DiaryView::SetAchievementInfo(const Pager& pager, int unLockNum, int totalNum) {
    const SceneObject& page = *go_Info_Achievement_Panel;
    ShowPager(page, pager);
    // An empty list gives 0 instead of a division by zero. The casts keep the fraction: 12 of 48
    // fills 0.25, where whole numbers would give 0.
    const float share = totalNum > 0 ? static_cast<float>(unLockNum) / static_cast<float>(totalNum) : 0;
    page.Require<Image>("Total/Frame/Image").SetFillAmount(share);
    page.Require<Text>("Total/Frame/Image/Text").SetText(fmt::format("{}/{}", unLockNum, totalNum));
}

void DiaryView::ListFields(FieldList& fields) {
    ViewBase::ListFields(fields);
    fields.Add("unLockName", unLockName);
    fields.Add("lockName", lockName);
    fields.Add("unLockIntroduction", unLockIntroduction);
    fields.Add("lockIntroduction", lockIntroduction);
}

void DiaryView::onViewAwake() {
    SetViewControl<DiaryViewControl>();
    NameButton("Exit", "Exit").onClick.Add(PlayClickSound);
    go_Book = Require<DiaryBook>("Book");
    // The book raises this with true as a Max turn begins and false as it ends, so the tabs are
    // locked for exactly that time.
    go_Book->onMaxTurning.Add(this, &DiaryView::LockTabs);
    Require<Button>("Book").onClick.Add(this, &DiaryView::RemoveTooltip);
    Require<EventTrigger>("Book").onBeginDrag.Add(this, &DiaryView::StartDrag);
    Require<EventTrigger>("Book").onEndDrag.Add(this, &DiaryView::EndDrag);
    go_Toggle_Labels = Child("Book/Labels");
    // Hidden tabs are included, because leaving one out would shift the positions that are matched
    // with DiaryType and the labels.
    diaryTypeList = Child("Book/Tags").GetComponentsInChildren<Toggle>(Search::IncludeInactive);
    for (const Ref<Toggle>& tab : diaryTypeList) {
        // Ahead of the controller's listener, which reads the labels.
        tab->onValueChanged.Add(this, [this](bool) { ToggleClick(); });
    }
}

// With every tab off, the one that the controller turns on is heard even if it was on at the last visit.
void DiaryView::onViewEnable() {
    ToggleGroup& tabs = Require<ToggleGroup>("Book/Tags");
    // A group that forbids switching off keeps its last tab on, so the rule is lifted for the loop
    // and restored afterwards, when a player's tap must not leave every tab off.
    tabs.allowSwitchOff = true;
    for (const Ref<Toggle>& tab : diaryTypeList) {
        tab->SetOn(false);
    }
    tabs.allowSwitchOff = false;
}

void DiaryView::ToggleClick() {
    for (int i = 0; i < std::ssize(diaryTypeList); ++i) {
        // Label i belongs to tab i. All are set anew from the tabs, so it doesn't matter that one
        // change of tab calls this more than once.
        go_Toggle_Labels->ChildAt(i).SetActive(diaryTypeList[i]->IsOn());
    }
}

void DiaryView::LockTabs(bool isLocked) {
    for (const Ref<Toggle>& tab : diaryTypeList) {
        // The book drops a Max turn asked for while another runs, so a tab tapped then would
        // change without a turn of its own.
        tab->SetInteractable(!isLocked);
    }
}

void DiaryView::StartDrag(const PointerEvent& event) {
    // Measured from where the finger went down, not from where the drag was recognised, so the
    // whole travel counts.
    dragPos = event.pressPosition;
}

void DiaryView::EndDrag(const PointerEvent& event) {
    const float distance = event.position.x - dragPos.x;
    // A display 1080 wide needs a swipe of at least 360 sideways; up and down movement isn't
    // counted.
    const int shortestSwipe = Display::Width() / kSwipesPerScreen;
    if (std::abs(distance) >= static_cast<float>(shortestSwipe)) {
        const bool isLeftToRight = distance >= 0;
        QXDebug::Log(isLeftToRight ? "从左向右翻页" : "从右向左翻页");
        // True stands for left to right, which is a turn back.
        PostToClient(GameMessageDefine::Turn_Page_Panel_Msg, isLeftToRight);
    }
}

void DiaryView::SetAsideForTurn(SceneObject& page) {
    RemoveTooltip();
    go_Book->SetAsideForTurn(page);
}

void DiaryView::ShowPager(const SceneObject& page, const Pager& pager) {
    page.Require<Text>("Index").SetText(pager.index);
    for (const auto& [path, action] : {std::pair("Index/Left", pager.left), std::pair("Index/Right", pager.right)}) {
        Button& button = page.Require<Button>(path);
        SetClickAction(button, this, action);
        // Runs after the arrow's own action, since listeners are called in the order they were
        // added.
        button.onClick.Add(this, &DiaryView::RemoveTooltip);
    }
}

// Does what locked and earned cells share. Both states are written in full, because a refilled
// cell may last have shown the other one; the caller sets the backgrounds that differ.
SceneObject& DiaryView::ShowAchievementCell(int index, const std::string& name, const std::string& introduction,
                                            bool isLocked) {
    SceneObject& cell = *achievementInfoGridList.at(index);
    cell.SetActive(true);
    cell.Child("LockBG").SetActive(isLocked);
    cell.Child("Lock").SetActive(isLocked);
    cell.Child("Icon").SetActive(!isLocked);
    Text& nameLabel = cell.Require<Text>("Name");
    nameLabel.SetText(name);
    nameLabel.color = isLocked ? lockName : unLockName;
    Text& introductionLabel = cell.Require<Text>("Introduction");
    introductionLabel.SetText(introduction);
    introductionLabel.color = isLocked ? lockIntroduction : unLockIntroduction;
    return cell;
}

void DiaryView::RemoveTooltip() {
    // The member is emptied before the object is destroyed, so a second call finds nothing to do
    // and callers needn't check first.
    if (const Ref<SceneObject> tooltip = std::exchange(go_HUDText_Info, nullptr)) {
        tooltip->Destroy();
    }
}

}  // namespace marlune
