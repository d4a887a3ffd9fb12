/*
 * Fills the cells of the grid and runs the two ways of marking them: one highlighted cell in
 * select, and any number of ticks in toggleList. Both hold indices into m_Cells, so CreateGridItem
 * has to come before the rest. A changed tick ends in ToggleClick, which updates the list and the
 * colours, then posts a message that makes the controller show that fish.
 */
#include <algorithm>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/log/QXDebug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tankscreens/book/FishTankFishIllustrationItem.h"
#include "tankscreens/book/FishTankFishIllustrationView.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {

// Replaces the cells but leaves select and toggleList alone; ReSetToggle or HideToggle clears the
// ticks.
void FishTankFishIllustrationView::CreateGridItem(int num) {
    m_Cells = RefillFromTemplate(*go_Grid, num);
}

// Draws a cell without a fish. An index past the last cell is ignored here, while the overload for
// a fish requires a valid one.
void FishTankFishIllustrationView::SetFishItem(int index, bool isHave, bool isLock, Action action) {
    if (index >= std::ssize(m_Cells)) {
        return;
    }
    const SceneObject& cell = *m_Cells.at(index);
    cell.Child("BG/Lock").SetActive(!isHave);
    cell.Child("Add").SetActive(isLock);
    // An action from an earlier filling would otherwise stay on a cell that gets none now.
    cell.Require<Button>().onClick.Clear();
    if (isLock) {
        SetClickAction(cell.Require<Button>(), this, std::move(action));
    }
    ShowRarity(cell.Child("Rare"), 0);
    for (const char* part : {"Icon", "Level", "New", "Battle"}) {
        cell.Child(part).SetActive(false);
    }
    // With no fish there is nothing to hold down; the other overload turns this on.
    cell.Require<FishTankFishIllustrationItem>().SetEnabled(false);
}

void FishTankFishIllustrationView::SetFishItem(int index, std::shared_ptr<Picture> icon, int level, int rare, bool show,
                                               Action action, bool isBattle) {
    const SceneObject& cell = *m_Cells.at(index);
    cell.Child("BG/Lock").SetActive(false);
    cell.Child("Add").SetActive(false);
    ShowPicture(cell, "Icon", std::move(icon));
    cell.Require<Text>("Level/Text").SetNumber(level);
    ShowRarity(cell.Child("Rare"), rare);
    SetClickAction(cell.Require<Button>(), this, std::move(action));
    cell.Require<FishTankFishIllustrationItem>().SetEnabled(true);

    // A cell shows what the grid is sorted by.
    if (const int option = dd_Select->Value(); option == 0 || option == 1) {
        // Comes after ShowRarity, so under option 1 the rarity is filled in but hidden.
        cell.Child("Rare").SetActive(option == 0);
        cell.Child("Level").SetActive(option == 1);
    } else {
        QXDebug::Log("非法显示等级或稀有度");
    }
    cell.Child("New").SetActive(show);
    cell.Child("Battle").SetActive(isBattle);
}

void FishTankFishIllustrationView::SortSelectAddAction(std::function<void(int)> action) {
    dd_Select->onValueChanged.Add(this, std::move(action));
}

void FishTankFishIllustrationView::SetGridScrollbar(float num) {
    sb_Grid->SetValue(num);
}

void FishTankFishIllustrationView::SetNoNew(int index) {
    m_Cells.at(index)->Child("New").SetActive(false);
}

// Returns the index that now counts as selected, which need not be the one asked for. With -1 on
// either side it settles on cell 0 without a highlight.
int FishTankFishIllustrationView::SelectGrid(int index) {
    if (index == -1 || select == -1) {
        select = 0;
        ShowSelectGrid(select, false);
        return select;
    }
    SendAnalyticsEvent("FishwarehouseFish_Choose");
    // The old cell is cleared before the new one is lit, so choosing the same cell twice leaves it
    // lit.
    ShowSelectGrid(std::exchange(select, index), false);
    ShowSelectGrid(select, true);
    return select;
}

void FishTankFishIllustrationView::ShowSelectGrid(int index, bool show) {
    HighlightCell(m_Cells, index, show);
}

void FishTankFishIllustrationView::ShowToggle(int num) {
    for (int index = 0; index < num; ++index) {
        ResetCellToggle(index, true);
    }
}

// The change of state calls ToggleClick, just as a tap on the tick box does.
void FishTankFishIllustrationView::GridClickToggle(int index) {
    Toggle& toggle = m_Cells.at(index)->Require<Toggle>("Select");
    toggle.SetOn(!toggle.IsOn());
}

std::vector<int> FishTankFishIllustrationView::GetToggleList() {
    // Sorts the member itself, which is harmless because ToggleClick finds entries by value.
    std::ranges::sort(toggleList, std::greater());
    return toggleList;
}

void FishTankFishIllustrationView::HideToggle(int max) {
    toggleList.clear();
    // The limit is cut to the cells there are: a max of 12 with 8 cells stops after index 7.
    for (int index = 0; index < std::min<int>(max, std::ssize(m_Cells)); ++index) {
        ShowSelectGrid(index, false);
        ResetCellToggle(index, false);
    }
}

void FishTankFishIllustrationView::ReSetToggle(int current) {
    // Hiding has to come first, as it covers all the cells. With 8 cells and a current of 5, the
    // boxes on 0 to 4 then come back.
    HideToggle(static_cast<int>(m_Cells.size()));
    ShowToggle(current);
    btn_Sell->SetInteractable(false);
    btn_Move->SetInteractable(false);
}

void FishTankFishIllustrationView::ResetCellToggle(int index, bool isShown) {
    Toggle& toggle = m_Cells.at(index)->Require<Toggle>("Select");
    // Listeners go before the box is set to off, so the reset does not run ToggleClick and post
    // messages.
    toggle.onValueChanged.Clear();
    toggle.SetOn(false);
    toggle.onValueChanged.Add(this, [this, index](bool value) { ToggleClick(index, value); });
    toggle.Object().SetActive(isShown);
}

void FishTankFishIllustrationView::ToggleClick(int index, bool value) {
    btn_Call->SetInteractable(false);
    PlayClickSound();
    // Erasing first serves the untick and also keeps an index from being listed twice.
    std::erase(toggleList, index);
    if (value) {
        toggleList.push_back(index);
    }
    for (int cell = 0; cell < std::ssize(m_Cells); ++cell) {
        m_Cells[cell]->Child("BG/Select").SetActive(cell == index);
        m_Cells[cell]->Child("BG/Green").SetActive(std::ranges::count(toggleList, cell) > 0);
    }

    // Showing the fish makes its buttons usable, so they are set after it.
    PostToClient(GameMessageDefine::FishTank_FishIll_Show_Fish_Info_Msg, index);
    // This also sets Battle, which the next line turns off: with two ticks, Move and Sell are
    // usable, Battle and Level are not.
    SetActionsInteractable(!toggleList.empty());
    btn_Battle->SetInteractable(false);
    btn_Level->SetInteractable(false);
}

}  // namespace marlune
