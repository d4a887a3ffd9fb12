// The player's name and icon, the tutorial, analytics events, ads and rankings.
#include "engine/base/Strings.h"
#include "server/model/NewAccounts.h"
#include "server/model/Tutorial.h"
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

// Two events show that a screen is listening, and each starts what only a push can start.
ActionResult RecordEvent(Call& call) {
    const std::string event = call.Text("EventId");
    Account& account = call.account;
    if (event == "Game_Enter") {
        // Entering during the tutorial leaves the flag unset, so the check-in can still open on a
        // later entry that day. The push is sent on each entry, with type 1 only when the check-in
        // is to open.
        const bool opensCheckIn = !account.today.wasCheckInShown && !call.IsInTutorial();
        account.today.wasCheckInShown |= opensCheckIn;
        call.pushes.push_back({BS_MainScene, Done({{"_type", opensCheckIn ? 1 : 0}})});
    } else if (event == "WinWindow_Appear" && account.attempt.rewardKind != 0 && account.attempt.rewardId == 0) {
        call.pushes.push_back({BS_SpecialRewards, {{"_results", "fishbowlFishFull!"}, {"_type", 1}}});
    }
    // Runs for the two events above as well. Medal kinds may share an event, so the loop goes on
    // after a match and counts each one's feat.
    for (const MedalKind& kind : call.content.medals.kinds) {
        // Without the empty check, a request with no event would count for medal kinds that name
        // none.
        if (!event.empty() && kind.event == event) {
            call.Count(kind.feat);
        }
    }
    return {};
}

ActionResult FinishGuide(Call& call) {
    Require(call.content.guides.contains(call.Int("GuideId")));
    // Finishing the chain and skipping missed guides both come before GuideUpdate, so the push
    // describes the progress they leave behind.
    FinishGuideChain(call, call.Int("GuideId"));
    SkipMissedGuides(call);
    // Even for a repeat, since the client has moved its progress to the guide's own.
    call.pushes.push_back(GuideUpdate(call));
    return Done();
}

// Tests a whole code point, not a byte, against ranges that include both ends. Digits, basic Latin
// letters, the underscore, kana, Chinese characters and Hangul syllables pass, while spaces,
// hyphens and accented letters do not.
bool IsNameCharacter(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {U'0', U'9'}, {U'A', U'Z'}, {U'a', U'z'}, {U'_', U'_'}, {U'ぁ', U'ー'}, {U'一', U'\u9FFF'}, {U'가', U'힣'},
    };
    return std::ranges::any_of(kRanges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

// A new player is named by the server, with his id after a word that each default name shares. Such a name is kept
// for the one it would be given to, since the server hands it out without looking whether someone holds it.
bool IsKeptForAnother(const Call& call, std::string_view name) {
    const std::string_view word = call.content.social.newPlayerName;
    // The start is capped at the name's length because substr throws when it lies past the end,
    // and this line runs before the prefix is tested. If the word were "Diver", player 12 would be
    // refused "Diver7" but not "Diver12", "Diver" or "Diver7a".
    const std::string_view id = name.substr(std::min(word.size(), name.size()));
    return name.starts_with(word) && !id.empty() &&
           std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }) &&
           name != NewPlayerName(call.content, call.account.id);
}

ActionResult Rename(Call& call) {
    enum { kHasSymbols = 2, kTaken };
    const std::string name = call.Text("NickName");
    // The limit is in characters, not bytes, so a name in kana may be as long as one in Latin
    // letters.
    Require(!name.empty() && CharacterCount(name) <= call.content.social.longestName);
    Require(std::ranges::all_of(DecodeUtf8(name), IsNameCharacter), kHasSymbols);
    // The search does not leave out the player's own account, so asking for the name he already
    // has also gives kTaken.
    Require(!IsKeptForAnother(call, name) && !call.world.FindBy(&Account::name, name), kTaken);
    call.account.name = name;
    return Done();
}

ActionResult ChangeIcon(Call& call) {
    enum { kUnchanged = 2 };
    // The icon arrives as text. Text that is not a number becomes 0, which the range check below
    // refuses, since icons count from 1.
    const int icon = ParseInt(call.Text("HeadIcon")).value_or(0);
    Require(icon >= 1 && icon <= call.content.social.iconCount);
    Require(icon != call.account.icon, kUnchanged);
    call.account.icon = icon;
    return Done();
}

ActionResult RewardAd(Call& call) {
    const EconomyRules& rules = call.content.economy;
    const auto type = static_cast<AllEnum::AdTypeTime>(call.Int("AdType"));
    // The cast accepts any integer, so the type must be narrowed here: the grant below treats
    // whatever is not Energy as Crystal.
    Require(type == AllEnum::AdTypeTime::Energy || type == AllEnum::AdTypeTime::Crystal);
    // Has to come before the grant, so that an ad that CountAd refuses earns nothing.
    Require(call.CountAd(type));
    call.Grant(type == AllEnum::AdTypeTime::Energy ? Item{Asset::Energy, 0, rules.adEnergy}
                                                   : Item{Asset::Crystal, 0, rules.adDiamonds});
    return Done();
}

// The points are stars in one ranking and a level's score in another. Stars are narrowed to int
// when sent, while a score goes out at full width.
struct Rank {
    int id;
    std::int64_t points;
    std::string name;
    std::string icon;
};

Rank RankOf(const Account& account, std::int64_t points) {
    return {account.id, points, account.name, std::to_string(account.icon)};
}

void SortBestFirst(std::vector<Rank>& ranks) {
    // Equal points keep the order in which the rows were added. RankFriends puts the player first,
    // so he stands above friends with as many stars.
    std::ranges::stable_sort(ranks, std::greater(), &Rank::points);
}

// The keys are those of a row's name and stars, and of the player's own stars.
ActionResult StarRanking(const Call& call, const std::vector<int>& ids, const char* nameKey, const char* starsKey,
                         const char* ownStarsKey) {
    std::vector<Rank> ranks;
    for (const int id : ids) {
        const Profile player = call.world.ProfileOf(id);
        ranks.push_back(RankOf(player.account, player.Stars()));
    }
    SortBestFirst(ranks);
    RecordList rows;
    for (const Rank& rank : ranks) {
        // Only the rows sent are cut to the ranking's length. The full list stays sorted in ranks,
        // so that a player below the cut still learns his place.
        if (std::ssize(rows) < call.content.social.rankingLength) {
            rows.push_back({{nameKey, rank.name}, {"HeadIcon", rank.icon}, {starsKey, static_cast<int>(rank.points)}});
        }
    }
    // The ids must include the player's own, since the result is used without a check. It points
    // into ranks, so its distance from the start is the place counted from 0: index 3 is sent as
    // rank 4.
    const Rank* own = FindById(ranks, call.account.id);
    return Done({
        {"_userRank", static_cast<int>(own - ranks.data()) + 1},
        {"_userNickName", own->name},
        {"_userHeadIcon", own->icon},
        {ownStarsKey, call.Stars()},
        {"Children_1", rows},
    });
}

ActionResult RankEveryone(Call& call) {
    RecordList rows;
    for (const Accounts::Rank& rank : call.world.Best(call.content.social.rankingLength)) {
        const Account& player = *call.world.Find(rank.id);
        rows.push_back(
            {{"NickName", player.name}, {"HeadIcon", std::to_string(player.icon)}, {"StageScoreStar", rank.stars}});
    }
    // The player's place is one more than the number ahead of him, so with 4 ahead he is 5th,
    // whether or not he is among the rows.
    return Done({
        {"_userRank", static_cast<int>(call.world.Ahead(call.account.id)) + 1},
        {"_userNickName", call.account.name},
        {"_userHeadIcon", std::to_string(call.account.icon)},
        {"_userStageScoreStar", call.Stars()},
        {"_allRankNumber", static_cast<int>(call.world.stored.Count())},
        {"Children_1", rows},
    });
}

ActionResult RankFriends(Call& call) {
    enum { kNoFriends = 2 };
    // The player's own id goes in first, as StarRanking needs it to find his place.
    std::vector<int> ids{call.account.id};
    for (const Friendship& friendship : call.account.friends) {
        ids.push_back(friendship.id);
    }
    const ActionResult ranking = StarRanking(call, ids, "FriendNickName", "TotalStar", "_userTotalStar");
    // Without friends the ranking holds the player alone. His own place, name and stars still go
    // out, but with kNoFriends and an empty list of rows.
    return ids.size() > 1 ? ranking : Merged(ranking, {{"_result", kNoFriends}, {"Children_1", RecordList()}});
}

ActionResult RankFriendsOnLevel(Call& call) {
    const int level = call.Int("ReachLvl");
    std::vector<Rank> ranks;
    for (const Friendship& friendship : call.account.friends) {
        const Account& other = *call.world.Find(friendship.id);
        // Levels count from 1 and the vector from 0, so level 3 reads levels[2]. A friend with
        // only two levels is left out, and a level below 1 gives an empty list instead of a
        // refusal.
        if (level >= 1 && level <= std::ssize(other.levels)) {
            ranks.push_back(RankOf(other, other.levels[level - 1].score));
        }
    }
    SortBestFirst(ranks);
    RecordList rows;
    for (const Rank& rank : ranks) {
        rows.push_back(
            {{"UserId", rank.id}, {"NickName", rank.name}, {"HeadIcon", rank.icon}, {"StageScoreDetail", rank.points}});
    }
    return Done({{"Children_1", rows}});
}

}  // namespace

Handlers PlayerHandlers() {
    return {
        {BS_NormalGameRecord, RecordEvent},
        {BS_User_Guide_Data_Add_Message, FinishGuide},
        {BS_ModifyNickName, Rename},
        {BS_ModifyHeadIcon, ChangeIcon},
        {BS_WatchWealthAd, RewardAd},
        {BS_ReceiveRankingList_Global, RankEveryone},
        {BS_ReceiveRankingList_Local, RankFriends},
        {BS_UpdateLevelFriendRank, RankFriendsOnLevel},
    };
}

}  // namespace marlune::server
