// What the screens that list the player's tanks ask of the server, and how they read its answers. Every request is
// logged by its number and shows the waiting panel. A tank is named by its type, from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marlune {

struct Message;

struct TankFill {
    int tankType = 0;
    int fishCount = 0;
    int capacity = 0;

    bool IsFull() const { return fishCount >= capacity; }
};

// "(8/10)"
std::string FormatTankFill(int fishCount, int capacity);

// Where a reward fish comes from.
enum class FishSource { Level = 1, Call };
enum class FishPlacement { Placed, TankIsFull, Refused };

void RequestTankList();
void RequestDefaultTank(int tankType);
void RequestTankUnlock(int tankType);
// One fish of each kind in the list.
void RequestFishPlacement(const std::vector<int>& fishKinds, int tankType, FishSource source);

// The owned tanks, or nothing when the request failed.
std::optional<std::vector<TankFill>> ReadTankList(const Message& msg);
FishPlacement ReadFishPlacement(const Message& msg);
bool IsCalledFishPlaced(const Message& msg);
// Shows how buying capacity went. True for a success.
bool ToastExpansionResult(const Message& msg);

struct TankOffer {
    std::string name;
    int price = 0;
    // Whether the player has reached the level that it asks for.
    bool canBuy = false;
};

TankOffer OfferOfTank(int tankType);

}  // namespace marlune
