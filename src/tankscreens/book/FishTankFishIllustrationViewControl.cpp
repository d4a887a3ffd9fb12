/*
 * Turns the open tank's fish list into a grid of cells and an info panel, and keeps one fish
 * selected through clicks, steps and sorts. A redraw sorts the list in place, finds the selected
 * fish's new index by its sole id, fills the cells and then the panel. The index in select is good
 * only for the present order, while soleId names the fish itself. New marks are cleared singly as
 * fish are selected, and the rest together when the screen closes.
 */
#include "tankscreens/book/FishTankFishIllustrationViewControl.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "data/player/PlayerLookup.h"
#include "tankscreens/common/FishGrowth.h"
#include "tankscreens/common/NewMarks.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

// The line-up first, then new fish, then by the two measures in the chosen order, and last by kind.
auto SortKey(const UserFishInfo& fish, bool isLevelFirst) {
    // Wide enough to negate any value that a damaged record brings.
    const std::int64_t first = isLevelFirst ? fish.Level : fish.RareRatioLevel;
    const std::int64_t second = isLevelFirst ? fish.RareRatioLevel : fish.Level;
    // Tuples compare from left to right and the smallest leads, so whatever should come first is
    // negated; false sorts before true, hence !IsBattle. With rarity first, a fish of rarity 3 and
    // level 5 gives -3, -5 and stands before one of rarity 3 and level 2, which gives -3, -2.
    // Lower ids win the last tie.
    return std::tuple(!fish.IsBattle, -fish.IsNewGet, -first, -second, fish.FishID);
}

}  // namespace

void FishTankFishIllustrationViewControl::onViewControlAwake() {
    View().ButtonAddAction("Left", [this] { LeftClick(); });
    View().ButtonAddAction("Right", [this] { RightClick(); });
    View().SortSelectAddAction([this](int value) { SortSelect(value); });
    BindActions();
}

void FishTankFishIllustrationViewControl::onViewControlEnable() {
    BindReplies();
    openFishTankId = PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO).OpenFishTankId;
    UpdatePanel();
}

void FishTankFishIllustrationViewControl::onViewControlDisable() {
    showToggle = false;
    select = soleId = -1;
    // Null until UpdatePanel has looked up a tank, and then there are neither cells nor marks to
    // clear.
    if (userFishTankInfo) {
        View().HideToggle(CellCount());
        SetAllItemNotNew();
    }
}

FishTankFishIllustrationViewControl::FishList& FishTankFishIllustrationViewControl::userFishInfos() const {
    return userFishTankInfo->UserFishInfoList;
}

// Every fish has a cell, even if the server has overfilled the tank.
int FishTankFishIllustrationViewControl::CellCount() const {
    return std::max(userFishTankInfo->ContainMaxFish, FishCount());
}

void FishTankFishIllustrationViewControl::UpdatePanel() {
    userFishTankInfo = lookup::Tank(openFishTankId);
    View().CreateGridItem(CellCount());
    ShowFishGrid();
    ShowFishInfo();
    // Comes after ShowFishInfo, which may put select back to 0 when the list has become shorter.
    View().SelectGrid(select);
    View().SetCallTime(TimerManager::Instance().callTimer);
}

void FishTankFishIllustrationViewControl::ShowFishGrid() {
    std::ranges::stable_sort(userFishInfos(), {}, [this](const auto& fish) { return SortKey(*fish, sortType == 1); });
    for (int index = 0; index < FishCount(); ++index) {
        const UserFishInfo& fish = *userFishInfos()[index];
        QXDebug::Log(fmt::format("后-->{}***{}***{}***{}***{}", fish.FishID, fish.IsBattle, fish.RareRatioLevel,
                                 fish.Level, fish.IsNewGet));
        // The sort may have given the old index to another fish. If the selected one is gone,
        // select keeps its value, and ShowFishInfo checks it against the count.
        if (fish.FishSoleId == soleId) {
            select = index;
        }
    }
    for (int index = 0; index < CellCount(); ++index) {
        ShowCell(index);
    }
}

void FishTankFishIllustrationViewControl::ShowCell(int index) {
    const int capacity = userFishTankInfo->CurrContainFish;
    if (index >= FishCount()) {
        // With 3 fish, a capacity of 5 and 8 cells, cells 3 and 4 are open, 5 is for sale, and 6
        // and 7 are locked.
        View().SetFishItem(index, index < capacity, index == capacity, [this, index] { UnlockItem(index); });
        return;
    }
    const UserFishInfo& fish = *userFishInfos()[index];
    const bool isNew = fish.IsNewGet > 0;
    const Action gridClick = [this, index] { GridClick(index); };
    View().SetFishItem(index, FishIcon(fish.FishID), fish.Level, fish.RareRatioLevel, isNew, gridClick, fish.IsBattle);
    // One new fish makes this false, and it stays so until SetAllItemNotNew, even if that fish has
    // been selected meanwhile.
    allNotNew = allNotNew && !isNew;
}

void FishTankFishIllustrationViewControl::ShowFishInfo() {
    if (FishCount() == 0 || select == -1) {
        View().ShowFishInfo();
        return;
    }
    select = select < FishCount() ? select : 0;
    ShowNumFishInfo(select);
}

void FishTankFishIllustrationViewControl::ShowNumFishInfo(int index) {
    const UserFishInfo& fish = *userFishInfos().at(index);
    // At the highest level the bar is simply full, and no growth points are looked up.
    const float growth = fish.Level >= fish.MaxLevel ? 1 : GrowthShare(fish, fish.GrowPoint);
    View().ShowFishInfo(fish, growth, fish.Level == fish.MaxLevel);
}

void FishTankFishIllustrationViewControl::Select(int index) {
    soleId = userFishInfos().at(index)->FishSoleId;
    select = index;
    ShowFishInfo();
}

void FishTankFishIllustrationViewControl::GridClick(int index) {
    QXDebug::Log(fmt::format("选中{}鱼", index));
    Select(index);
    // Works on the selected fish, so it must follow Select.
    SetNoNew();
    if (showToggle) {
        View().GridClickToggle(select);
    } else {
        View().SelectGrid(select);
    }
}

void FishTankFishIllustrationViewControl::LeftClick() {
    if (select > 0) {
        StepTo(select - 1);
    }
}

void FishTankFishIllustrationViewControl::RightClick() {
    // With nothing selected, select is -1: this then steps to the first fish if there is one,
    // while LeftClick does nothing.
    if (select < FishCount() - 1) {
        StepTo(select + 1);
    }
}

void FishTankFishIllustrationViewControl::StepTo(int index) {
    View().SelectGrid(index);
    Select(index);
    SetNoNew();
}

void FishTankFishIllustrationViewControl::SortSelect(int value) {
    sortType = value;
    // Only a fallback: ShowFishGrid overwrites it when the fish of soleId is still in the list, so
    // the same fish stays selected at its new place.
    select = 0;
    ShowFishGrid();
    ShowFishInfo();
    View().SelectGrid(select);
    View().SetGridScrollbar(1);
    ResetTicks();
}

void FishTankFishIllustrationViewControl::SetNoNew() {
    UserFishInfo& fish = *SelectedFish();
    if (fish.IsNewGet > 0) {
        SendNotNew(TankItemKind::Fish, fish.FishSoleId, fish.FishTankSoleId);
        // Cleared at once, without waiting for an answer, so that selecting the fish again sends
        // nothing.
        fish.IsNewGet = 0;
        View().SetNoNew(select);
    }
}

void FishTankFishIllustrationViewControl::SetAllItemNotNew() {
    // Reads the flag and resets it for the next drawing in one step. If no cell was drawn as new,
    // nothing is sent.
    if (std::exchange(allNotNew, true)) {
        return;
    }
    SendNotNew(TankItemKind::Fish, kEveryItem, userFishTankInfo->FishTankSoleID);
    for (const auto& fish : userFishInfos()) {
        fish->IsNewGet = 0;
    }
}

void FishTankFishIllustrationViewControl::ShowToggle() {
    if (!std::exchange(showToggle, true)) {
        QXDebug::Log("显示复选框");
        View().ShowToggle(FishCount());
    }
}

// Ticks are kept by cell, so they cannot outlast a change in the order of the fish.
void FishTankFishIllustrationViewControl::ResetTicks() {
    if (showToggle) {
        View().ReSetToggle(FishCount());
    }
}

}  // namespace marlune
