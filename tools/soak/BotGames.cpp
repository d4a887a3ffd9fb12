// A bot plays levels to their result screens. In every other game it is wild: it swipes during cascades and at random,
// and uses skills and props at any moment. Whenever the board waits for a move, its rules must hold.
#include <fmt/format.h>

#include "board/BrizzGameManager.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "level/CurrentLevel.h"
#include "level/GameSceneManager.h"
#include "level/props/GamePropManager.h"
#include "level/skillbar/FishSkillManager.h"
#include "playtest/BoardRules.h"
#include "playtest/BoardSteps.h"
#include "playtest/LevelSteps.h"
#include "playtest/Login.h"
#include "playtest/Screen.h"
#include "server/model/Account.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

constexpr int kFishKinds = 36;
constexpr int kHighestFishLevel = 50;
constexpr int kLineUpSlots = 4;
// In game seconds: for a cascade, a skill or a settlement, and for a whole game.
constexpr double kLongestStall = 180;
constexpr double kLongestGame = 3600;
constexpr double kBounceSeconds = 0.6;

constexpr const char* kVictory = "LevelVetoryInfoView(Clone)";
constexpr const char* kDefeat = "LevelFailInfoView(Clone)";

// Plays one level that has already been entered. Each turn of Play's loop lets Act choose one
// action from the state of the game, then runs a few frames. A calm bot leaves a moving board
// alone; a wild one sometimes meddles with it.
class Bot {
public:
    Bot(Player& player, bool isWild) : m_Player(player), m_IsWild(isWild) {}

    // Answers whether it won.
    bool Play() {
        const double start = Time::RealTime();
        m_LastRest = start;
        while (!World::Find(kVictory) && !World::Find(kDefeat)) {
            // Only MoveAtRest moves m_LastRest forward. So 180 game seconds in which the board
            // never takes a move count as a hang, even when the whole game is still far below its
            // limit.
            if (Time::RealTime() > m_LastRest + kLongestStall || Time::RealTime() > start + kLongestGame) {
                throw PlayError("the level hangs");
            }
            Act();
            m_Player.RunFrames(1 + Roll(12));
        }
        return static_cast<bool>(World::Find(kVictory));
    }

private:
    int Roll(std::size_t count) { return soak::Roll(m_Player.Dice(), count); }

    void Act() {
        // The order of these tests matters, because several can be true at once: a settlement, a
        // skill that waits for a cell and an ended play all come before the board. When none
        // applies, the turn passes and the frames run on.
        if (GameSceneManager::Instance().GameStatus() == AllEnum::GameStatus::GS_ProSettlement) {
            TryTap(Roll(2) == 0 ? "Diamond/Btn_Diamond" : "Content/Title/Btn_Close");
        } else if (FishSkillManager::Instance().IsUsingSkill()) {
            TapCell();
        } else if (HasPlayEnded()) {
            m_Player.Wait(1);
        } else if (GamePropManager::Instance().IsUsingProp()) {
            Roll(4) == 0 ? TapProp() : TapFish();
        } else if (BoardTakesMoves()) {
            MoveAtRest();
        } else if (m_IsWild && Roll(4) == 0) {
            Meddle();
        }
    }

    void MoveAtRest() {
        // Noted before the bot decides what to do, so a turn spent on meddling also counts as a
        // sign of life.
        m_LastRest = Time::RealTime();
        if (m_IsWild && Roll(2) == 0) {
            Meddle();
            return;
        }
        // A board takes moves while its pieces still bounce.
        m_Player.Wait(kBounceSeconds);
        // Asked again because the board may have started to move, or the play may have ended,
        // during the bounce. The rules are checked before the move, while the board is at rest.
        if (BoardTakesMoves() && !HasPlayEnded()) {
            CheckRules();
            TryBoardMove(m_Player);
        }
    }

    static void CheckRules() {
        if (const std::vector<std::string> broken = BrokenBoardRules(); !broken.empty()) {
            throw PlayError(fmt::format("{}", fmt::join(broken, "; ")));
        }
        // A resting board without a move would leave the player stuck, so it fails the game just
        // as a broken rule does.
        if (FindBoardMoves().empty()) {
            throw PlayError("the board waits for a move and has none");
        }
    }

    void Meddle() {
        // Of twelve equal chances, 0 is a prop, 1 to 4 are a fish, 5 to 7 a random swipe and 8 to
        // 11 an ordinary move.
        const int choice = Roll(12);
        if (choice == 0) {
            TapProp();
        } else if (choice < 5) {
            TapFish();
        } else if (choice < 8) {
            SwipeAnywhere();
        } else {
            TryBoardMove(m_Player);
        }
    }

    void TryTap(const std::string& path) {
        const Ref<SceneObject> object = World::Find(path);
        // An object that is missing, or has no point on the screen, costs the bot a turn and
        // nothing more.
        if (const std::optional<Vec2> point = object ? screen::PointOn(*object) : std::nullopt) {
            m_Player.TapAt(*point);
        }
    }

    void TapFish() { TryTap(fmt::format("SkillItem_{}", 1 + Roll(kLineUpSlots))); }
    void TapProp() { TryTap(fmt::format("PropItem_{}/Btn_Prop", 1 + Roll(2))); }

    static std::optional<Vec2> PointOf(const Board& cell) {
        return cell.PieceSkin() ? screen::PointOn(*cell.PieceSkin()) : std::nullopt;
    }

    // Often next to the last one, since one skill needs two neighbours.
    const Board& NextCell() {
        // m_LastCell points at a cell of the current board, so it is good for one level only.
        // PlayLevel makes a new Bot for each game.
        const bool staysNear = m_LastCell != nullptr && Roll(2) == 0;
        m_LastCell = Pick(m_Player.Dice(), staysNear ? m_LastCell->allNeighbourBoards : CurrentBoard().board.All());
        return *m_LastCell;
    }

    void TapCell() {
        if (const std::optional<Vec2> point = PointOf(NextCell())) {
            m_Player.TapAt(*point);
        }
    }

    void SwipeAnywhere() {
        const Board& cell = NextCell();
        const std::optional<Vec2> from = PointOf(cell);
        // A cell without a piece gives no point, and then the swipe is left out.
        const std::optional<Vec2> to = PointOf(*Pick(m_Player.Dice(), cell.allNeighbourBoards));
        if (from && to) {
            m_Player.Drag(*from, *to, 3 * Time::kFrameSeconds);
        }
    }

    Player& m_Player;
    bool m_IsWild;
    double m_LastRest = 0;
    const Board* m_LastCell = nullptr;
};

// A fish's kind decides its skill.
void DealLineUp(Player& player) {
    player.GetGame().Servers().EditAccount(Device::UniqueId(), [&](server::Account& account) {
        for (const int id : account.lineUp) {
            // The result is dereferenced unchecked, so each id in the line-up must belong to a
            // fish of the account.
            server::Fish& fish = *server::FindById(account.fish, id);
            fish.kind = 1 + Roll(player.Dice(), kFishKinds);
            fish.level = 1 + Roll(player.Dice(), kHighestFishLevel);
        }
    });
}

std::string PlayLevel(Player& player, int level) {
    const bool isWild = Roll(player.Dice(), 2) == 0;
    std::vector<int> props = {1, 2, 3};
    // Each prop stays with a chance of one in three, so a game may start with none of them or with
    // all three.
    std::erase_if(props, [&](int) { return Roll(player.Dice(), 3) != 0; });
    const std::string game = fmt::format("{} level {}", isWild ? "wild" : "calm", level);
    try {
        EnterLevel(player, level, props);
        ChooseLevelFish(player);
        return game + (Bot(player, isWild).Play() ? " won" : " lost");
    } catch (const PlayError& error) {
        // Thrown again with the mode and level in front, because one round plays several games and
        // the error alone would not tell which one failed.
        throw PlayError(game + ": " + error.what());
    }
}

}  // namespace

std::string PlayBotGames(const Round& round) {
    std::vector<std::string> results;
    PlayToTheEnd(round, [&](Player& player) {
        player.Options().scene = "Empty";
        player.Options().account = server::AccountPreset::Named("level61");
        player.Options().account->energy = round.size;
        player.Options().account->props = 999;
        // Changes the account on the server, so it comes after the choice of account and before
        // the login that reads it.
        DealLineUp(player);
        LogIn(player);
        for (int game = 0; game < round.size; ++game) {
            // Rounds with consecutive seeds cover consecutive levels: at size 5, seed 2 plays
            // levels 11 to 15 and seed 3 goes on with 16, wrapping round after kLevels.
            results.push_back(PlayLevel(player, 1 + static_cast<int>((round.play.seed * round.size + game) % kLevels)));
        }
    });
    return fmt::format("{}", fmt::join(results, ", "));
}

}  // namespace marlune::soak
