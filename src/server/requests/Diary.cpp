// Stories, the collection and medals.
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

ActionResult ReadStory(Call& call) {
    const int chapter = call.Int("StoryTypeId");
    const int part = call.Int("StoryNewSignId");
    // A story that is not new is refused, so repeating the request does not add its id to
    // storiesRead again.
    Require(call.IsStoryNew(chapter, part));
    call.account.storiesRead.push_back(Profile::StoryId(chapter, part));
    return Done();
}

ActionResult ClaimCollectionReward(Call& call) {
    const auto type = static_cast<AllEnum::CollectionType>(call.Int("HandBookType"));
    // The next line takes whatever is not Fish as an accessory, so other types have to be turned
    // away here.
    Require(type == AllEnum::CollectionType::Fish || type == AllEnum::CollectionType::Accessory);
    auto& collection = type == AllEnum::CollectionType::Fish ? call.account.knownFish : call.account.knownOrnaments;
    // A reference into the account, so that the mark set below stays and a second claim fails.
    CollectionEntry& entry = RequireById(collection, call.Int("HandBookId"));
    Require(!entry.isClaimed);
    entry.isClaimed = true;
    call.Grant({Asset::Gold, 0, call.content.economy.collectionCoins});
    return Done();
}

ActionResult ClaimMedalReward(Call& call) {
    // The list is kept in a local because `medal` refers into it. The claim is recorded by the
    // medal's id, while the reward is chosen by its tier.
    const std::vector<Medal> medals = call.Medals();
    const Medal& medal = RequireById(medals, call.Int("MedalId"));
    Require(medal.isEarned && !Contains(call.account.medalsClaimed, medal.id));
    call.account.medalsClaimed.push_back(medal.id);
    call.Grant(call.content.medals.rewards.at(medal.tier));
    return Done();
}

}  // namespace

Handlers DiaryHandlers() {
    return {
        {BS_SetStoryActionNotNew, ReadStory},
        {BS_CheckCollection, ClaimCollectionReward},
        {BS_ReceiveAchievementReword, ClaimMedalReward},
    };
}

}  // namespace marlune::server
