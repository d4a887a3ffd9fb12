/*
 * Turns a few lines of settings into a level, gives it to the servers and the client alike, and
 * brings the bot player into it. Enter stops at the choice of the fish, Begin makes the choice and
 * waits until input is settled, and Play does both. The remaining helpers push the running level
 * along without real moves, wait on a condition, or read back what the screen shows and what the
 * servers received.
 */
#include "level/LevelTest.h"

#include "baker/LevelSource.h"
#include "board/QuorlRelay.h"
#include "data/player/PlayerLookup.h"
#include "data/storage/Nrbf.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Time.h"
#include "engine/resource/Files.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "pieces/NormalPiece.h"
#include "playtest/LevelSteps.h"
#include "playtest/Login.h"

namespace marlune {
namespace {

constexpr int kBoardSide = 7;
// In seconds. It has to outlast the slowest wait of the tests, a level clock of more than a
// minute.
constexpr double kLongestWait = 120;

std::string PlainBoard() {
    // Starts with a line break, as the settings it is appended to need not end in one. A break
    // follows each seventh cell.
    std::string board = "\nboard\n";
    for (int cell = 1; cell <= kBoardSide * kBoardSide; ++cell) {
        board += cell % kBoardSide == 0 ? ".\n" : ". ";
    }
    return board;
}

}  // namespace

LevelTest::LevelTest() {
    // These options must be in place before the first Enter, which logs in. A test may still
    // change the account up to then.
    player.Options().scene = "Empty";
    player.Options().account = server::AccountPreset::Named("midgame");
}

// The servers read their tables as they start, so theirs are written before the first login.
void LevelTest::Enter(std::string settings, const std::vector<int>& props) {
    if (settings.find("fish ") == std::string::npos) {
        // Goes in front, since the rows of a board may end the settings and a line after them
        // would be read as part of it.
        settings = "fish 2 1\n" + settings;
    }
    if (settings.find("board") == std::string::npos) {
        settings += PlainBoard();
    }
    const LevelSource source = LevelSource::Parse("test", kLevel, "colours 6\nstars 1000 2000 3000\n" + settings);
    const std::filesystem::path tables = m_ServerTables.Path() / "GameData/LevelData";
    WriteFile(tables / fmt::format("LevelLayoutInfo_{}.bytes", kLevel), WriteNrbf(source.layout));
    WriteFile(tables / fmt::format("LevelConditionInfo_{}.bytes", kLevel), WriteNrbf(source.conditions));
    Resources::AddFolder(m_ServerTables.Path());
    // Only the first Enter of a test logs in; a later one just replaces the level.
    if (!std::exchange(m_IsLoggedIn, true)) {
        LogIn(player);
    }
    // The client's tables are overwritten after the login, so that both sides play by the same
    // source.
    LevelData& levels = ModelDataRoot::Instance().GetLevelData();
    levels.SaveLevelLayoutInfo(source.layout);
    levels.SaveLevelConditionInfo(source.conditions);
    EnterLevel(player, kLevel, props);
}

void LevelTest::Begin() {
    ChooseLevelFish(player);
    AwaitStatus(AllEnum::GameStatus::GS_Playing);
    // The start turns input on three times, the last of them now.
    player.Wait(2.1);
}

void LevelTest::Play(const std::string& settings) {
    Enter(settings);
    Begin();
}

void LevelTest::SetLineUp(const std::vector<AllEnum::FishActiveSkillType>& skills) {
    lookup::Tank(1)->FishPassiveSkillTypeList.clear();
    for (const auto& entry : lookup::LineUp()->BattleFishInfoList) {
        // Positions past the end of the list are locked and lose their skill. With two skills,
        // positions 0 and 1 fight and the others stay empty.
        const auto position = static_cast<std::size_t>(entry->BattlePosType);
        entry->IsUnLockFlag = entry->IsBattleFlag = position < skills.size();
        entry->ActiveSkillType = position < skills.size() ? skills[position] : AllEnum::FishActiveSkillType::FAST_None;
        entry->FishID = 1;
        entry->RareRatioLevel = 4;
        entry->SkillEnergyValue = kSkillCost;
    }
}

void LevelTest::Report(int colour, int count) {
    // Reports destroyed pieces without touching the board: the same piece is named each time, and
    // only colour and count matter.
    for (int i = 0; i < count; ++i) {
        QuorlRelay::onPieceDestory(&CurrentBoard().PieceType<NormalPiece>(), colour, {0, 0});
    }
    player.RunFrames();
}

void LevelTest::SpendAllMoves() {
    // UpdateMoves subtracts, so passing what is left brings the count to zero.
    CurrentGoals().UpdateMoves(CurrentGoals().GetGameCondition());
}

double LevelTest::Await(const std::function<bool()>& condition) {
    // Returns the seconds waited, which tests compare with the expected delay. A condition that
    // already holds gives about zero.
    const double start = Time::Now();
    player.WaitFor(condition, "the test's condition", kLongestWait);
    return Time::Now() - start;
}

double LevelTest::AwaitStatus(AllEnum::GameStatus status) {
    return Await([=, this] { return Status() == status; });
}

std::string LevelTest::TextAt(const std::string& path) {
    return player.Until(path).Require<Text>().GetText();
}

std::vector<ActionParam> LevelTest::Sent(int actionId) {
    // Requests still on their way are let through first, so that a count of one really means that
    // no second one follows. The list covers the whole test, not just the time since the last
    // call.
    PendingWork::WaitForAll(std::chrono::seconds(5));
    std::vector<ActionParam> requests;
    for (const server::ReceivedRequest& request : player.GetGame().Servers().Received()) {
        if (request.actionId == actionId) {
            requests.push_back(request.values);
        }
    }
    return requests;
}

}  // namespace marlune
