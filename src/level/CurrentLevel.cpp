/*
 * The accessors dereference the level's shared pointers in QuorlUtils, and the question whether
 * play has ended goes through the goals.
 */
#include "level/CurrentLevel.h"

#include "board/BrizzGameManager.h"
#include "board/QuorlUtils.h"
#include "core/bus/Message.h"
#include "engine/base/Log.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {

BrizzGameManager& CurrentBoard() {
    return *QuorlUtils::cgm;
}

GameWinCondition& CurrentGoals() {
    return *QuorlUtils::gwc.As<GameWinCondition>();
}

bool HasPlayEnded() {
    const AllEnum::GameStatus status = CurrentGoals().LevelStatus();
    // GS_ProSettlement does not count as ended, since an accepted continue offer leads back to
    // play.
    return status == AllEnum::GameStatus::GS_Settlement || status == AllEnum::GameStatus::GS_Over;
}

void LogLevelMessage(const Message& msg) {
    Console::Log("收到消息 " + std::to_string(msg.what));
}

}  // namespace marlune
