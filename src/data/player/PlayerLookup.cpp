/*
 * Fetches the player's records from UserDataRoot and table rows from ModelDataRoot, so that
 * callers need no null checks. The results pass through Present, which turns a null into an
 * exception, except in Prop, which puts a blank record in its place. Nothing is kept here: each
 * call asks the roots again.
 */
#include "data/player/PlayerLookup.h"

#include <stdexcept>

#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"

namespace marlune::lookup {
namespace {

// Passes the record through, or throws with the type's name and, where one was given, the id. A
// missing row 7 ends its message in " 7", while a root record has no id to add.
template <class Record>
std::shared_ptr<Record> Present(std::shared_ptr<Record> record, std::optional<int> id = std::nullopt) {
    if (!record) {
        throw std::out_of_range("there is no " + std::string(Record::kTypeName) +
                                (id ? " " + std::to_string(*id) : ""));
    }
    return record;
}

}  // namespace

std::shared_ptr<UserInfo> User() {
    return Present(UserDataRoot::Instance().GetUserData().GetUserInfo());
}

std::shared_ptr<UserAllFishTankInfo> Tanks() {
    return Present(UserDataRoot::Instance().GetUserAllFishTankData().GetUserAllFishTankInfo());
}

std::shared_ptr<UserFishTankInfo> Tank(int fishTankId) {
    // Tanks() runs first, so when the root record itself is missing the message names that and not
    // this tank.
    return Present(UserAllFishTankData::FindUserFishTankInfo(fishTankId, Tanks()), fishTankId);
}

std::shared_ptr<UserAllBattleFishInfo> LineUp() {
    // The store makes a blank record when it has no file, so a new player gets a line-up with no
    // slots here, not an exception.
    return Present(UserDataRoot::Instance().GetUserAllBattleFishData().GetUserAllBattleFishInfo());
}

std::shared_ptr<UserAllFishCallInfo> FishCalls() {
    return Present(UserDataRoot::Instance().GetUserAllFishCallData().GetUserAllFishCallInfo());
}

std::shared_ptr<UserAllPropInfo> Props() {
    return Present(UserDataRoot::Instance().GetUserAllPropData().GetUserAllPropInfo());
}

std::shared_ptr<UserPropInfo> Prop(int propTypeId) {
    const auto owned = UserDataRoot::Instance().GetUserAllPropData().GetUserPropInfo(propTypeId);
    // The blank one is not added to the store. A count written to it is lost, and the next call
    // makes another.
    return owned ? owned : std::make_shared<UserPropInfo>();
}

std::shared_ptr<const FishBaseInfo> FishKind(int fishId) {
    return Present(ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(fishId), fishId);
}

std::shared_ptr<const FishTankBaseInfo> TankKind(int fishTankId) {
    return Present(ModelDataRoot::Instance().GetFishTankData().GetFishTankBaseInfo(fishTankId), fishTankId);
}

std::shared_ptr<const PropBaseInfo> PropKind(int propTypeId) {
    return Present(ModelDataRoot::Instance().GetPropData().GetPropBaseInfo(propTypeId), propTypeId);
}

}  // namespace marlune::lookup
