// The changes that many requests make to an account: giving, taking, counting and rolling the dice.
#pragma once

#include "server/model/Profile.h"

namespace marlune::server {

class Editor : public Profile {
public:
    Editor(Account& account, const Content& content, DateTime now, std::uint64_t seed)
        : Profile(account, content, now), account(account), m_Seed(seed) {}

    // Into the default tank. Fish and accessories that find no room go by mail, and the answer is false.
    bool Grant(const Item& item);
    // False, and nothing is taken, when the player has too few.
    [[nodiscard]] bool Spend(const Item& item);
    void Count(Feat feat, int amount = 1);
    // False when today's ads of that type are used up.
    [[nodiscard]] bool CountAd(AllEnum::AdTypeTime type);

    // Neither looks at the tank's capacity.
    Fish& AddFish(int kind, int tank, AllEnum::FishGetWay origin = AllEnum::FishGetWay::FGW_GameReward);
    Ornament& AddOrnament(int kind, int tank);
    // To tank 0 it leaves for good, and a call that it made ends with it.
    void MoveFish(int fishId, int tank);
    void SendMail(const Letter& letter);
    // Mails what no tank had room for.
    void MailOverflow(const Item& item);

    // The rolls of an account follow from the seed alone, whatever other players do. Both ends are included.
    int Roll(int least, int most);
    bool RollChance(double chance);
    template <class List>
    const auto& Pick(const List& choices) {
        return choices.at(Roll(0, static_cast<int>(choices.size()) - 1));
    }
    const Prize& PickPrize(const std::vector<Prize>& prizes);
    Item RollItem(const Prize& prize);

    void RollOffers();
    // Brings about what time does by itself: energy, a finished call, old mail and a new day. True on a new day. What
    // a clock that ran ahead and came back left in the future is brought back to now.
    bool CatchUp();

    Account& account;

private:
    int& Balance(const Item& item);
    double RollFraction();
    // No wait is longer from now than its own length, whatever the clock said when it began.
    void BoundWaits();
    // Today is the day that was stored, and this month the month.
    void ComeBackToToday();
    void RegainEnergy();
    void AddOffersFrom(const Shelf& shelf);

    std::uint64_t m_Seed;
};

}  // namespace marlune::server
