// The new player's first week and the month's calendar. Both count the days signed, not dates.
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

// The `_result` that the status and signing requests give when today needs no more signing.
// WeekStatus and SignWeek also give it once the first week is over, whether or not the player
// signed today.
constexpr int kSignedToday = 2;

int DaysThisMonth(const Call& call) {
    const DateParts date = SplitDate(call.now);
    return DaysInMonth(date.year, date.month);
}

// A short month cannot ask for more days than it has.
int DaysNeeded(const Call& call, const MonthPrize& prize) {
    // In a 30-day month a prize that asks for 31 days is due at 30, while one that asks for 7
    // still asks for 7.
    return std::min(prize.days, DaysThisMonth(call));
}

// Compares the days signed, plus today if it is still open, with the day of the month. On the 10th
// with 8 signed and today open, 8 + 1 is below 10, so a day was missed; with 9 signed it was not.
bool HasMissedADay(const Call& call) {
    const int stillOpen = call.account.today.hasCheckedInForMonth ? 0 : 1;
    return call.account.month.days + stillOpen < SplitDate(call.now).day;
}

// SignWeek uses checkInDays as an index into firstWeek, so it may do so only while this is false.
bool IsFirstWeekOver(const Call& call) {
    return call.account.checkInDays >= std::ssize(call.content.checkIn.firstWeek);
}

// Day 1 is entry 0, so `days` must not exceed the number of rewards. Zero days give an empty list.
RecordList Calendar(const Items& rewards, int days) {
    RecordList calendar;
    for (int day = 1; day <= days; ++day) {
        const Item& item = rewards.at(day - 1);
        calendar.push_back({{"SignDay", day},
                            {"SignRewardType", item.type},
                            {"SignRewardTypeId", item.id},
                            {"SignRewardNumber", item.count}});
    }
    return calendar;
}

ActionResult ListCalendars(Call& call) {
    const CheckInRules& rules = call.content.checkIn;
    RecordList prizes;
    for (const MonthPrize& prize : rules.monthPrizes) {
        // The size is read before the row is added, so ids run from 1, as StateOfPrize expects
        // when it looks up entry id - 1.
        prizes.push_back({
            {"SpId", static_cast<int>(prizes.size()) + 1},
            {"SpRewardCondition", DaysNeeded(call, prize)},
            {"SpRewardType", prize.item.type},
            {"SpRewardTypeId", prize.item.id},
            {"SpRewardNumber", prize.item.count},
        });
    }
    // `_type` is 0 when a day was missed and none has been made up today, otherwise 1. The first
    // week's list is empty once that week is over.
    return Done({
        {"_type", HasMissedADay(call) && !call.account.today.hasMadeUp ? 0 : 1},
        {"Gold", rules.makeUpPrice},
        {"Children_1", Calendar(rules.firstWeek, IsFirstWeekOver(call) ? 0 : static_cast<int>(rules.firstWeek.size()))},
        {"Children_2", Calendar(rules.month, DaysThisMonth(call))},
        {"Children_3", prizes},
    });
}

// Today's entry, counted from 0.
ActionResult WeekStatus(Call& call) {
    // After signing, the count has already moved past today's entry, so one is taken off. With two
    // days signed and today open the entry is 2; signing makes the count 3, and 3 - 1 is still 2.
    const bool isSigned = call.account.today.hasCheckedIn || IsFirstWeekOver(call);
    return {{"_result", isSigned ? kSignedToday : kDone}, {"SignInNum", call.account.checkInDays - (isSigned ? 1 : 0)}};
}

ActionResult SignWeek(Call& call) {
    Account& account = call.account;
    if (account.today.hasCheckedIn || IsFirstWeekOver(call)) {
        return {{"_result", kSignedToday}, {"SignInNum", account.checkInDays}};
    }
    account.today.hasCheckedIn = true;
    // The count before the increment is the index of today's reward: with two days signed, entry 2
    // is granted and the reply says 3.
    call.Grant(call.content.checkIn.firstWeek.at(account.checkInDays));
    return Done({{"SignInNum", ++account.checkInDays}});
}

ActionResult MonthStatus(Call& call) {
    return {{"_result", call.account.today.hasCheckedInForMonth ? kSignedToday : kDone},
            {"_signInNum", call.account.month.days}};
}

// Shared by SignMonth and MakeUpDay. The reward follows the count, not the date: with 4 days
// signed the fifth entry is granted, even on the 20th. Raising the count first would skip an
// entry.
void SignNextDay(Call& call) {
    call.Grant(call.content.checkIn.month.at(call.account.month.days));
    ++call.account.month.days;
}

ActionResult SignMonth(Call& call) {
    // Sets the flag and keeps its old value, so a second request on the same day grants nothing
    // and is answered with kSignedToday.
    const bool wasSigned = std::exchange(call.account.today.hasCheckedInForMonth, true);
    if (!wasSigned) {
        SignNextDay(call);
    }
    return {{"_result", wasSigned ? kSignedToday : kDone}, {"_signInNumber", call.account.month.days}};
}

// Signs one more day for crystals, once a day. It leaves hasCheckedInForMonth alone, so today's
// ordinary signing stays open. The price comes after the other checks, so a wrong month, no gap or
// a second make-up is turned down before anything is spent.
ActionResult MakeUpDay(Call& call) {
    enum { kOtherMonth = 2, kNoneMissed, kMadeUpToday, kNoDiamonds };
    Require(call.Int("SignId") == call.account.month.id, kOtherMonth);
    Require(HasMissedADay(call), kNoneMissed);
    Require(!std::exchange(call.account.today.hasMadeUp, true), kMadeUpToday);
    Require(call.Spend({Asset::Crystal, 0, call.content.checkIn.makeUpPrice}), kNoDiamonds);
    SignNextDay(call);
    return Done();
}

// Sent to the client as `IsReceive`: 0 locked, 1 claimed, 2 claimable. Reordering the names would
// change the reply.
enum PrizeState { kLocked, kClaimed, kClaimable };

// Prizes count from 1.
PrizeState StateOfPrize(const Call& call, int id) {
    // Asked first, because a claimed prize still meets its number of days and would otherwise look
    // claimable again.
    if (Contains(call.account.month.claimed, id)) {
        return kClaimed;
    }
    return call.account.month.days >= DaysNeeded(call, call.content.checkIn.monthPrizes.at(id - 1)) ? kClaimable
                                                                                                    : kLocked;
}

ActionResult PrizeStatus(Call& call) {
    RecordList prizes;
    for (int id = 1; id <= std::ssize(call.content.checkIn.monthPrizes); ++id) {
        prizes.push_back({{"SignId", call.account.month.id}, {"SpId", id}, {"IsReceive", StateOfPrize(call, id)}});
    }
    return Done({{"_signInNum", call.account.month.days}, {"Children_1", prizes}});
}

ActionResult ClaimPrize(Call& call) {
    const std::vector<MonthPrize>& prizes = call.content.checkIn.monthPrizes;
    const int id = call.Int("SpId");
    // The range check on the id must come before StateOfPrize, which looks up entry id - 1.
    Require(call.Int("SignId") == call.account.month.id && id >= 1 && id <= std::ssize(prizes));
    Require(StateOfPrize(call, id) == kClaimable);
    // This record is what makes StateOfPrize answer kClaimed, and so turns down a second claim.
    call.account.month.claimed.push_back(id);
    call.Grant(prizes[id - 1].item);
    return Done();
}

}  // namespace

Handlers CheckInHandlers() {
    return {
        {BS_CheckInInfoSetting, ListCalendars},
        {BS_CheckCheckIn, WeekStatus},
        {BS_CheckIn, SignWeek},
        {BS_CheckMonthCheckIn, MonthStatus},
        {BS_MonthCheckIn, SignMonth},
        {BS_MakeUpMonthCheckIn, MakeUpDay},
        {BS_CheckMonthValueCheckIn, PrizeStatus},
        {BS_MonthValueCheckIn, ClaimPrize},
    };
}

}  // namespace marlune::server
