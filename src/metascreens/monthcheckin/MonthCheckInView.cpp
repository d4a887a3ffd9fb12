/*
 * Draws the month's check-in: a grid of day cells and a bar with three reward slots. The
 * controller first fills the cells, the slot rewards and the days that the slots need, then marks
 * today and sets the bar from the server's answers. That order matters, because marking goes over
 * the cells that exist and the bar measures against the stored thresholds. Cells outlive a
 * showing: enabling hides them, and filling one shows it again.
 */
#include "metascreens/monthcheckin/MonthCheckInView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/resource/ImageResManager.h"
#include "core/ui/Widgets.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metascreens/monthcheckin/MonthCheckInViewControl.h"

namespace marlune {
namespace {

// Where the three slots sit on the bar.
constexpr float checkIn10 = 0.19f;
constexpr float checkIn20 = 0.51f;
constexpr float checkIn30 = 0.84f;
// In slot order: FillAfter pairs each position with the threshold of the same index.
constexpr float kSlotFills[] = {checkIn10, checkIn20, checkIn30};

// The background names the child of the cell's "BG" to show. The tint colours the icon and the
// day, the count colour the reward's number.
struct DayLook {
    const char* background;
    Color tint;
    Color count;
    bool isToday = false;
    bool isSigned = false;
};

constexpr DayLook kSignedDay{.background = "Yesterday", .tint = kGrey, .count = kGrey, .isSigned = true};
constexpr DayLook kToday{.background = "Today", .tint = kWhite, .count = kWhite, .isToday = true};
constexpr DayLook kDayToCome{.background = "Tomorrow", .tint = kWhite, .count = kRed};

void ShowDay(const SceneObject& cell, const DayLook& look) {
    ShowOnlyNamed(cell.Child("BG"), look.background);
    cell.Require<Image>("Icon").color = look.tint;
    cell.Require<Text>("Day").color = look.tint;
    cell.Require<Text>("Num").color = look.count;
    cell.Child("New").SetActive(look.isToday);
    cell.Child("Mask").SetActive(look.isSigned);
    // Only today may take a tap. A cell that was today, or has just been signed, loses its button
    // here, and marking an unsigned today adds one back.
    if (const Ref<Button> button = cell.GetComponent<Button>(); button && !look.isToday) {
        button->DestroyNow();
    }
}

}  // namespace

float MonthCheckInView::FillAfter(int days, const std::vector<int>& thresholds) {
    int fromDay = 0;
    float fromFill = 0;
    for (std::size_t slot = 0; slot < std::size(kSlotFills); ++slot) {
        // at() throws if a threshold that the walk reaches is missing, so SetCheckIn must come
        // before the first SetCheckInValue.
        const int toDay = thresholds.at(slot);
        if (days <= toDay) {
            // With thresholds 10, 20 and 30, day 15 lies halfway from 10 to 20, so the bar is
            // halfway from 0.19 to 0.51, at 0.35. The floor of 1 covers a first threshold of 0,
            // which would divide by zero on day 0.
            const float share = static_cast<float>(SaturatingSub(days, fromDay)) /
                                static_cast<float>(std::max(SaturatingSub(toDay, fromDay), 1));
            return Lerp(fromFill, kSlotFills[slot], share);
        }
        fromDay = toDay;
        fromFill = kSlotFills[slot];
    }
    // Past the last threshold the bar is full at once, with no steps between 0.84 and 1.
    return 1;
}

void MonthCheckInView::SetItemInfo(int index, const std::string& day, std::shared_ptr<Picture> icon, Action action) {
    if (const Ref<SceneObject> slot = FindSlot(index)) {
        Image& image = slot->Require<Image>("Icon");
        image.picture = std::move(icon);
        image.color = kWhite;
        SetClickAction(slot->Require<Button>(), this, std::move(action));
        // The day label lies outside the slot object: slot 2 has its own at "BG/Middle/20/Text".
        Require<Text>(fmt::format("BG/Middle/{}0/Text", index)).SetText(day);
    }
}

void MonthCheckInView::SetItemInfo(int index, bool isUnLock, bool isReceive) {
    if (const Ref<SceneObject> slot = FindSlot(index)) {
        // Received counts only for an unlocked slot, so a locked one keeps the plain look whatever
        // isReceive says.
        const bool isClaimed = isUnLock && isReceive;
        const bool isClaimable = isUnLock && !isReceive;
        slot->Child("Normal").SetActive(!isClaimed);
        slot->Require<Image>("Icon").color = isClaimed ? kGrey : kWhite;
        slot->Child("Mask").SetActive(isClaimed);
        slot->Child("New").SetActive(isClaimable);
        slot->Require<Button>().SetInteractable(isClaimable);
    }
}

void MonthCheckInView::SetGridInfo(int index, std::shared_ptr<Picture> icon, const std::string& num) {
    Ref<SceneObject>& cell = gridDic[index];
    if (!cell) {
        cell = AddFromTemplate(Child("BG/Bottom/Panel/Grid"), index);
    }
    cell->Require<Image>("Icon").picture = std::move(icon);
    cell->Require<Text>("Num").SetText(num);
    cell->Require<Text>("Day").SetNumber(index + 1);
    cell->SetActive(true);
}

void MonthCheckInView::SetGridInfo(int day, bool isSigned, Action action) {
    // Marking again with the same day and state is skipped. checkInValue starts at -1, so the
    // first real day is drawn.
    if (day == checkInValue && isSigned == isCheckIn) {
        return;
    }
    checkInValue = day;
    isCheckIn = isSigned;
    m_CheckIn->SetInteractable(!isSigned);
    for (const auto& [index, cell] : gridDic) {
        if (index != day) {
            // With day 5, cells 0 to 4 look signed, cell 5 is today and the rest lie ahead.
            ShowDay(*cell, index < day ? kSignedDay : kDayToCome);
            continue;
        }
        // Today gets this look even when isSigned is true; the one-argument SetGridInfo gives it
        // the signed one.
        ShowDay(*cell, kToday);
        if (!isSigned) {
            SetClickAction(cell->GetOrAddComponent<Button>(), this, action);
        }
    }
}

// A day with no cell, as after a count of no days, still closes today's sign.
void MonthCheckInView::SetGridInfo(int day) {
    if (const auto cell = gridDic.find(day); cell != gridDic.end()) {
        ShowDay(*cell->second, kSignedDay);
    }
    m_CheckIn->SetInteractable(false);
    // Otherwise the same day of the next month would count as marked already, and could not be signed.
    isCheckIn = true;
}

void MonthCheckInView::SetCheckInValue(int num) {
    Require<Image>("BG/Middle/Slider/Value").SetFillAmount(FillAfter(num, checkIn));
}

void MonthCheckInView::SetMakeUpStatus(bool canMakeUp) {
    m_MakeUp->SetInteractable(canMakeUp);
}

void MonthCheckInView::SetMakeUpInfo(int num, int type) {
    Require<Text>("BG/Middle/Type/Text").SetNumber(num);
    // kKeepCurrencyIcon changes the price and leaves the picture as it is.
    if (type != kKeepCurrencyIcon) {
        Require<Image>("BG/Middle/Type").picture =
            ImageResManager::Instance().GetImage(ImageResType::IRT_COM_Wealth, type);
    }
}

void MonthCheckInView::onViewAwake() {
    SetViewControl<MonthCheckInViewControl>();
    m_CheckIn = NameButton("CheckIn", "BG/Bottom/CheckIn");
    m_CheckIn->onClick.Add(PlayClickSound);
    m_MakeUp = NameButton("MakeUp", "BG/Middle/MakeUp");
    m_MakeUp->onClick.Add(PlayClickSound);
    NameButton("Exit", "BG/Top/Exit").onClick.Add(PlayClickSound);
}

// The month may be shorter than at the last showing. The controller fills, and so shows, the days that it has.
void MonthCheckInView::onViewEnable() {
    for (const auto& [index, cell] : gridDic) {
        cell->SetActive(false);
    }
}

Ref<SceneObject> MonthCheckInView::FindSlot(int index) const {
    // Slot 1 is "Item10" and slot 3 "Item30". A number without a slot logs an error and returns
    // null, and both SetItemInfo calls then do nothing.
    const Ref<SceneObject> slot = Object().Find(fmt::format("BG/Middle/Item{}0", index));
    if (!slot) {
        Console::Error("非法设置签到进度奖励物品信息");
    }
    return slot;
}

}  // namespace marlune
