/*
 * Turns the player's diary records into pages, and the player's taps into page turns and server
 * requests. Switching tabs or turning a page changes the selection fields first, then fills the
 * page, then starts the book's animation. Filling also refreshes the filtered lists that page
 * counts and later clicks read, so a click refers to what was last shown. A claim only sends a
 * request: the reply brings up the reward popup, while separate update messages refill the page
 * and recheck the red dot. The diaryMessage flag gathers the dots and goes back to the user's data
 * when the view is disabled.
 */
#include "metascreens/diary/DiaryViewControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "metascreens/diary/AchievementOrder.h"
#include "metascreens/diary/StoryButtons.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;
using AllEnum::CollectionType;
using AllEnum::DiaryType;

constexpr int kCollectionCells = IDiaryView::kCollectionCells;
constexpr int kAchievementCells = IDiaryView::kAchievementCells;
constexpr int kMedalPictures = 3;
// The popup shows this same reward for every collection claim, as the reply handler takes no
// amount from the message.
constexpr ShowItemInfo kCollectionReward{.AssetsType = AllEnum::AssetsType::Gold, .Number = 50};

// In the order of the tabs.
constexpr std::array kTabEvents{"Storyicon_Click", "Collectionicon_Click", "Achievementicon_Click",
                                "Playruleicon_Click"};
// In the order of AchievementRewardType.
constexpr std::array kRewardAssets{AllEnum::AssetsType::Crystal, AllEnum::AssetsType::Gold,
                                   AllEnum::AssetsType::Accessory};

// Looked up afresh at each call, so callers see the current record object. The pointer is not
// checked, so the data has to be there before the diary is used.
UserAllDiaryInfo& Diary() {
    return *UserDataRoot::Instance().GetUserAllDiaryData().GetUserAllDiaryInfo();
}

// An achievement counts as news once it is unlocked and its reward is unchecked, so locked medals
// light no dot. The Play tab has no records and falls to the default, which keeps its dot off.
bool HasNews(DiaryType kind) {
    switch (kind) {
        case DiaryType::Story:
            return std::ranges::any_of(Diary().UserStoryInfoList, [](const auto& story) {
                return story->action1New || story->action2New || story->action3New;
            });
        case DiaryType::Collection:
            return std::ranges::any_of(Diary().UserCollectionInfoList, &UserCollectionInfo::IsNew);
        case DiaryType::Achievement:
            return std::ranges::any_of(Diary().UserAchievementInfoList, [](const auto& medal) {
                return !medal->AchievementIsLock && !medal->RewordIsCheck;
            });
        default:
            return false;
    }
}

// The reward flies to the currency bar, which the reward popup closes again.
void SendClaim(int request, const ActionParam& values) {
    // Posted ahead of the request, so the bar is asked for before a reply can bring up the reward
    // popup.
    PostToClient(GameMessageDefine::Open_Common_Wealth_View_Msg);
    SendLoggedRequest(request, values);
}

// A message without a body is dropped before its result is read, and a failed claim is only
// logged. The page is not refilled here; that follows from the update messages.
void ReceiveReward(const Message& msg, const char* resultLine, const ShowItemInfo& reward) {
    LogMessageReceived(msg, "收到消息");
    if (!msg.obj) {
        return;
    }
    QXDebug::Log(resultLine + std::to_string(ResultOf(msg)));
    if (ResultOf(msg) == kResultSuccess) {
        ShowRewardPopup({reward});
    }
}

}  // namespace

// Two groups of messages arrive here: record updates lead to OnRecordsChanged, which refills the
// page and rechecks the dot, and claim replies lead to ReceiveReward, which shows the popup.
struct DiaryViewControl::BindProcesser : Receiver<DiaryViewControl> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(Turn_Page_Panel_Msg, ReceiveMessageTurnPagePanelMsg),
            BIND_TO_MESSAGE(Update_User_Story_Info_Msg, ReceiveMessageUpdateUserStoryInfoMsg),
            BIND_TO_MESSAGE(Update_User_Collection_Info_Msg, ReceiveMessageIpdateUserCollectionInfoMsg),
            BIND_TO_MESSAGE(Update_User_Achievement_Info_Msg, ReceiveMessageUpdateUserAchievementInfoMsg),
            BIND_TO_MESSAGE(BS_CheckCollection, ReceiveMessageGameOneCollectionInfoUpdate),
            BIND_TO_MESSAGE(BS_ReceiveAchievementReword, ReceiveMessageReceiveAchievementReword),
        };
    }

    // A true bvalue means a turn from left to right, which goes back one page.
    void ReceiveMessageTurnPagePanelMsg(const Message& msg) { owner->TurnPage(msg.bvalue); }
    void ReceiveMessageUpdateUserStoryInfoMsg(const Message& msg) {
        LogMessageReceived(msg, "收到消息");
        owner->OnRecordsChanged(DiaryType::Story);
    }
    void ReceiveMessageIpdateUserCollectionInfoMsg(const Message& msg) {
        LogMessageReceived(msg, "收到消息");
        owner->OnRecordsChanged(DiaryType::Collection);
    }
    void ReceiveMessageUpdateUserAchievementInfoMsg(const Message& msg) {
        LogMessageReceived(msg, "收到信息");
        owner->OnRecordsChanged(DiaryType::Achievement);
    }
    void ReceiveMessageGameOneCollectionInfoUpdate(const Message& msg) {
        ReceiveReward(msg, "24002 ******* ", kCollectionReward);
    }
    void ReceiveMessageReceiveAchievementReword(const Message& msg) {
        ReceiveReward(msg, "24063 ******* ", owner->m_ClaimedMedalReward);
    }
};

void DiaryViewControl::onViewControlAwake() {
    // The handler learns only whether a toggle was selected, not which one, so SwitchDiaryType
    // asks the view for the active label.
    View().ToggleAddAction("Story", [this](bool select) { SwitchDiaryType(select); });
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
}

void DiaryViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Sorted before a tab is selected, so that a page filled from then on follows the sorted
    // order.
    SortAchievementList(Diary().UserAchievementInfoList);
    SetOpenDiaryType();
    // The dots are worked out on opening only if the user's flag says that news was waiting.
    // Otherwise they are left alone until a record update arrives.
    if (lookup::User()->DiaryMessage) {
        CheckTip();
    }
}

void DiaryViewControl::onViewControlDisable() {
    // Saved for the next opening, where it decides whether the dots are checked at all.
    lookup::User()->DiaryMessage = diaryMessage;
}

void DiaryViewControl::SetOpenDiaryType() {
    const OpenDiaryRecord& record = PlayerprefsMg::Require(PlayerprefsStr::OPEN_DIARY_TYPE_INFO);
    // Set before the tags are shown: if selecting the tag sets off SwitchDiaryType, that call then
    // compares the tab with itself and not with a stale one.
    diaryType = record.DiaryType;
    mainSceneName = record.SceneName;
    View().SetTagsShowByType(diaryType);
}

void DiaryViewControl::ExitClick() {
    SendAnalyticsEvent("Diaryicon_Close");
    FSceneManager::Instance().LoadNextScene(mainSceneName, AllEnum::LoadingViewType::LVT_V);
}

// The achievements keep their page.
void DiaryViewControl::SwitchDiaryType(bool select) {
    // A toggle losing its selection reports as well; ignoring that keeps one change of tab from
    // being handled twice.
    if (!select) {
        return;
    }
    selectStoryLabel = 0;
    selectCollectionIndex = 0;
    collectionType = CollectionType::Fish;
    const DiaryType oldTab = diaryType;
    // The enum value of the label doubles as the index into kTabEvents. A label the enum does not
    // know leaves the tab as it was, and the page is merely filled again.
    if (const std::optional<int> tab = DescribeEnum(diaryType).ValueOf(View().GetActiveLabelName())) {
        SendAnalyticsEvent(kTabEvents.at(*tab));
        diaryType = static_cast<DiaryType>(*tab);
    }
    // Going to a later tab, or staying on the same one, turns right to left. From Achievement (2)
    // to Collection (1), 1 >= 2 is false, so the book turns left to right.
    ShowShopContent(diaryType >= oldTab);
}

void DiaryViewControl::ShowShopContent(bool right) {
    View().ShowDiaryType(diaryType);
    QXDebug::Log("显示日记面板：" + EnumName(diaryType));
    FillPage();
    View().TurningPage(right ? TurnPage::MaxRightToLeft : TurnPage::MaxLeftToRight);
}

// The Play tab matches no branch, since it has no records to fill in.
void DiaryViewControl::FillPage() {
    if (diaryType == DiaryType::Story) {
        SetStoryInfo();
    } else if (diaryType == DiaryType::Collection) {
        SetCollectionInfo();
    } else if (diaryType == DiaryType::Achievement) {
        SetAchievementInfo();
    }
}

void DiaryViewControl::OnRecordsChanged(DiaryType kind) {
    // A hidden tab needs no refill, because it reads the store again when it is opened. Its dot is
    // still rechecked below.
    if (kind == diaryType) {
        FillPage();
    }
    // One tab alone cannot tell that the whole diary has been read.
    diaryMessage |= CheckTip(kind);
}

void DiaryViewControl::CheckTip() {
    // Starting from false makes this the one place where the flag can drop again; OnRecordsChanged
    // can only raise it.
    diaryMessage = false;
    for (const DiaryType kind : {DiaryType::Achievement, DiaryType::Collection, DiaryType::Play, DiaryType::Story}) {
        // `|=` calls CheckTip even when the flag is already true. A short-circuiting `||` would
        // skip the remaining tabs and leave their dots out of date.
        diaryMessage |= CheckTip(kind);
    }
}

bool DiaryViewControl::CheckTip(DiaryType kind) {
    const bool hasNews = HasNews(kind);
    View().SetTipActivity(kind, hasNews);
    return hasNews;
}

// StepPage moves the selection as a side effect of the condition, and only for the open tab. If it
// refuses, nothing is filled or animated. If it agrees, the old page is set aside before FillPage
// writes the new one. Collection and achievement page counts come from the lists copied at the
// last fill.
void DiaryViewControl::TurnPage(bool leftToRight) {
    const int step = leftToRight ? -1 : 1;
    const int storyCount = static_cast<int>(Diary().UserStoryInfoList.size());
    if (diaryType == DiaryType::Story && StepPage(selectStoryLabel, storyCount, step)) {
        View().NextStoryPanel();
    } else if (diaryType == DiaryType::Collection && StepPage(selectCollectionIndex, CollectionPageCount(), step)) {
        View().NextCollectionPanel();
    } else if (diaryType == DiaryType::Achievement && StepPage(selectAchevementIndex, AchievementPageCount(), step)) {
        View().NextAchievementPanel();
    } else {
        return;
    }
    FillPage();
    View().TurningPage(leftToRight ? TurnPage::LeftToRight : TurnPage::RightToLeft);
}

// False, with the page unchanged, at either end and while a page is turning.
bool DiaryViewControl::StepPage(int& page, int pageCount, int step) {
    // With 3 pages the last is page 2, so a step forward finds 2 >= 2 and is refused. A count of 0
    // is refused as well, since 0 >= -1.
    if (View().GetIsTurning() || (step < 0 ? page == 0 : page >= pageCount - 1)) {
        return false;
    }
    page += step;
    return true;
}

// The number is the one to display, counted from 1 where the selection fields count from 0. The
// arrows use TurnPage just as Turn_Page_Panel_Msg does, so the same limits apply to both.
IDiaryView::Pager DiaryViewControl::MakePager(int number, int count) {
    return {
        .index = fmt::format("  {0} / {1}  ", number, count),
        .left = [this] { TurnPage(true); },
        .right = [this] { TurnPage(false); },
    };
}

void DiaryViewControl::SetStoryInfo() {
    const SharedList<UserStoryInfo>& stories = Diary().UserStoryInfoList;
    // One story fills one page, so the selection indexes the list directly; `at` throws if the
    // list is empty. Story and base data stay in fields because ShowStoryFunc needs them when a
    // button is tapped later.
    userStoryInfo = stories.at(selectStoryLabel);
    storyBaseInfo = ModelDataRoot::Instance().GetDiaryData().GetStoryBaseInfo(userStoryInfo->StoryId);
    if (!storyBaseInfo) {
        throw std::out_of_range(fmt::format("the diary has no chapter {}", userStoryInfo->StoryId));
    }
    const auto show = [this](const std::string& buttonName) { ShowStoryFunc(buttonName); };
    View().SetStoryInfo(*userStoryInfo, *storyBaseInfo, show,
                        MakePager(userStoryInfo->StoryId, static_cast<int>(stories.size())));
}

void DiaryViewControl::ShowStoryFunc(const std::string& buttonName) {
    const StoryButton* button = FindStoryButton(buttonName);
    const UserStoryInfo& story = *userStoryInfo;
    // isUnlocked and isNew are pointers to members, so the button's entry chooses which flag of
    // the story is tested. An unknown button or a locked part does nothing.
    if (button == nullptr || !(story.*button->isUnlocked)) {
        return;
    }
    View().SetHUDTextInfo(StoryEntry(*storyBaseInfo, button->entry).Introduction, buttonName);
    // The server is told only on the first reading of an action. Later taps just show the text,
    // once the update has cleared the flag.
    if (button->IsAction() && story.*button->isNew) {
        SendToBranchServer(BS_SetStoryActionNotNew,
                           {{"StoryTypeId", story.StoryId}, {"StoryNewSignId", button->number}}, Waiting::Shown);
    }
}

void DiaryViewControl::SetCollectionInfo() {
    // This is a copy of the list, so filtering it by type leaves the player's records intact. The
    // entries themselves are shared with the store.
    userCollectionInfoList = Diary().UserCollectionInfoList;
    std::erase_if(userCollectionInfoList,
                  [this](const auto& entry) { return entry->CollectionType != collectionType; });
    for (int cell = 0; cell < kCollectionCells; ++cell) {
        // Page and cell together give the place in the filtered list: on page 2, cell 0 is entry 2
        // * kCollectionCells. Cells beyond the list are still written, or they would keep the
        // entry of the previous page.
        if (const int entry = selectCollectionIndex * kCollectionCells + cell;
            entry < std::ssize(userCollectionInfoList)) {
            SetCollectionCell(cell, *userCollectionInfoList[entry]);
        } else {
            View().SetCollectionInfo(cell);
        }
    }
    View().SetCollectionInfo(MakePager(selectCollectionIndex + 1, CollectionPageCount()),
                             [this](CollectionType type) { SwitchCollectionLabel(type); });
}

void DiaryViewControl::SetCollectionCell(int cell, const UserCollectionInfo& entry) {
    const ImageResManager& images = ImageResManager::Instance();
    // The action holds the cell, not the entry, so CollectionClick looks the entry up by the page
    // selected at the time of the click.
    const Action claim = [this, cell] { CollectionClick(cell); };
    if (!entry.IsUnLock) {
        View().SetCollectionInfo(cell, false);
    } else if (entry.CollectionType == CollectionType::Fish) {
        const auto icon = images.GetImage(ImageResType::IRT_FTS_FishIcon, entry.BaseId);
        View().SetCollectionInfo(cell, icon, entry.Name, entry.IsNew, entry.Rare, claim);
    } else {
        const auto icon = images.GetImage(ImageResType::IRT_FTS_AccessoryIcon, entry.BaseId);
        View().SetCollectionInfo(cell, icon, entry.Name, entry.IsNew, claim);
    }
}

int DiaryViewControl::CollectionPageCount() const {
    // Rounds up. If a page had 6 cells, 13 entries would give (13 + 5) / 6 = 3 pages and 12 would
    // give 2. An empty list gives 0.
    return (static_cast<int>(userCollectionInfoList.size()) + kCollectionCells - 1) / kCollectionCells;
}

void DiaryViewControl::SwitchCollectionLabel(CollectionType type) {
    // The tap has already moved the toggle, so while a page is turning the view is set back to the
    // type still shown.
    if (View().GetIsTurning()) {
        View().ShowCollectionType(collectionType);
        return;
    }
    const bool isFish = type == CollectionType::Fish;
    SendAnalyticsEvent(isFish ? "Fishcolletion_Click" : "Decoracollection_Click");
    // `exchange` stores the new type and returns the old one, so tapping the current type again
    // ends here without a refill or a turn.
    if (std::exchange(collectionType, type) == type) {
        return;
    }
    QXDebug::Log("切换收藏标签：" + EnumName(type));
    // The other type has its own number of pages, so the old page index may not exist there.
    selectCollectionIndex = 0;
    View().NextCollectionPanel();
    SetCollectionInfo();
    // Fish lies to the left of the other type, so going back to it turns like a step back.
    View().TurningPage(isFish ? TurnPage::LeftToRight : TurnPage::RightToLeft);
}

void DiaryViewControl::CollectionClick(int cell) {
    // `at` throws for a cell without an entry, and the copied pointer keeps the entry alive if the
    // list is replaced meanwhile.
    const auto entry = userCollectionInfoList.at(selectCollectionIndex * kCollectionCells + cell);
    SendAnalyticsEvent(entry->CollectionType == CollectionType::Fish ? "FishReward_Obtained" : "DecoraReward_Obtained");
    View().SetHUDTextInfo(entry->Introduction, std::to_string(cell));
    // An entry that is received and no longer new shows its text only; either condition left open
    // sends the claim.
    if (!entry->IsReceive || entry->IsNew) {
        SendClaim(BS_CheckCollection, {{"HandBookId", entry->BaseId}, {"HandBookType", entry->CollectionType}});
    }
}

void DiaryViewControl::SetAchievementInfo() {
    // Cells, page count and clicks all refer to what CurrentTiers returns, not to the full list of
    // records.
    userAchievementInfoList = CurrentTiers(Diary().UserAchievementInfoList);
    const int count = static_cast<int>(userAchievementInfoList.size());
    for (int cell = 0; cell < kAchievementCells; ++cell) {
        if (const int medal = selectAchevementIndex * kAchievementCells + cell; medal < count) {
            SetAchievementCell(cell, *userAchievementInfoList[medal]);
        } else {
            View().SetAchievementInfo(cell);
        }
    }
    // Counts the medals whose lock flag is false, over all pages and not just the visible one.
    const auto earned = std::ranges::count(userAchievementInfoList, false, &UserAchievementInfo::AchievementIsLock);
    View().SetAchievementInfo(MakePager(selectAchevementIndex + 1, AchievementPageCount()), static_cast<int>(earned),
                              count);
}

void DiaryViewControl::SetAchievementCell(int cell, const UserAchievementInfo& medal) {
    if (medal.AchievementIsLock) {
        View().SetAchievementInfo(cell, medal.Name, medal.Introduction);
        return;
    }
    const auto icon = ImageResManager::Instance().GetImage(ImageResType::IRT_DS_Achievement,
                                                           medal.AchievementId % kMedalPictures + 1);
    View().SetAchievementInfo(cell, icon, medal.Name, medal.Introduction, !medal.RewordIsCheck,
                              [this, cell] { AchievementClick(cell); });
}

// When the last page is full, an empty one follows it.
int DiaryViewControl::AchievementPageCount() const {
    // Unlike CollectionPageCount this is never 0, so the first page exists even without medals.
    return static_cast<int>(userAchievementInfoList.size()) / kAchievementCells + 1;
}

void DiaryViewControl::AchievementClick(int cell) {
    SendAnalyticsEvent("AchievementReward_Obtained");
    const auto medal = userAchievementInfoList.at(selectAchevementIndex * kAchievementCells + cell);
    // A claim is skipped only when the reward is both checked and received.
    if (medal->RewordIsCheck && medal->RewordIsReceive) {
        return;
    }
    // Stored before the request goes out, because the reply handler shows this value. RewardType
    // indexes kRewardAssets, so 1 stands for Gold, and `at` throws for a type outside the table.
    m_ClaimedMedalReward = {kRewardAssets.at(static_cast<int>(medal->RewardType)), medal->RewardId, medal->RewardNum};
    SendClaim(BS_ReceiveAchievementReword, {{"MedalId", medal->AchievementId}});
}

}  // namespace marlune
