/*
 * Paints the row of day cells in two passes. SetCheckInInfo gives a cell its reward and clears its
 * marks, so it has to come before SetCheckInDay, which marks the cells as signed, open or still to
 * come.
 */
#include "metascreens/checkin/CheckInView.h"

#include "core/AudioManager.h"
#include "core/ui/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metascreens/checkin/CheckInViewControl.h"

namespace marlune {
namespace {

// The last day's wide cell shows its reward larger than the picture.
constexpr int kGrandPrizeIndex = 6;
// Light enough for the black count to be read on it.
constexpr Color kSignedGrey{0.75f, 0.75f, 0.75f, 1};

// Hidden graphics are tinted too, so a mark that is switched on later already has the cell's
// colour.
void TintCell(const SceneObject& cell, Color colour) {
    for (const Ref<Graphic>& graphic : cell.GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
        graphic->color = colour;
    }
}

}  // namespace

void CheckInView::SetCheckInInfo(int index, std::shared_ptr<Picture> icon, int num) {
    // An index beyond the grid's cells makes at() throw, so there can't be more rewards than
    // cells.
    const SceneObject& cell = *checkInList.at(index);
    for (const char* mark : {"BG/Today", "BG/Yesterday", "BG/Tomorrow", "Warn", "Mask"}) {
        cell.Child(mark).SetActive(false);
    }
    Image& image = cell.Require<Image>("Icon");
    image.picture = std::move(icon);
    if (index != kGrandPrizeIndex) {
        image.SetNativeSize();
    }
    cell.Require<Text>("Bottom/Text").SetNumber(index + 1);
    cell.Require<Text>("Num").SetText("+" + std::to_string(num));
    TintCell(cell, kWhite);
}

void CheckInView::SetCheckInDay(int day, bool isCheckIn, Action action) {
    for (int index = 0; index < std::ssize(checkInList); ++index) {
        // With day 2 unsigned, cells 0 and 1 are signed, 2 is open and the rest are to come. With
        // day 2 signed, cells 0 to 2 are signed. Day -1 with isCheckIn set leaves every cell to
        // come.
        if (index == day && !isCheckIn) {
            OpenDay(index, action);
        } else {
            SetCheckIn(index, index <= day);
        }
    }
}

void CheckInView::onViewAwake() {
    SetViewControl<CheckInViewControl>();
    NameButton("Exit", "CheckInPanel/Exit").onClick.Add(PlayClickSound);
    checkInList = Child("CheckInPanel/Grid").Children();
}

void CheckInView::SetCheckIn(int index, bool isCheckIn) const {
    const SceneObject& cell = *checkInList.at(index);
    cell.Child(isCheckIn ? "BG/Yesterday" : "BG/Tomorrow").SetActive(true);
    if (isCheckIn) {
        TintCell(cell, kSignedGrey);
        cell.Child("Mask").SetActive(true);
        cell.Child("Warn").SetActive(false);
    }
    // Set after the tint, which covers the cell's graphics and would otherwise paint over the
    // count's colour.
    cell.Require<Text>("Num").color = isCheckIn ? kBlack : kRed;
}

void CheckInView::OpenDay(int index, Action action) {
    const SceneObject& cell = *checkInList.at(index);
    cell.Child("Warn").SetActive(true);
    cell.Child("Mask").SetActive(false);
    cell.Require<Text>("Num").color = kWhite;
    // The mark for today is itself the button, which is added if the mark has none yet.
    SceneObject& today = cell.Child("BG/Today");
    today.SetActive(true);
    SetClickAction(today.GetOrAddComponent<Button>(), this, std::move(action));
}

}  // namespace marlune
