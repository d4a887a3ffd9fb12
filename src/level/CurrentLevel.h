// Short ways to the level that is being played. The first three throw when there is none.
#pragma once

namespace marlune {

class BrizzGameManager;
class GameWinCondition;
struct Message;

BrizzGameManager& CurrentBoard();
GameWinCondition& CurrentGoals();

// Whether the level is settling or over.
bool HasPlayEnded();

// The line that each of the level's bus handlers begins with.
void LogLevelMessage(const Message& msg);

}  // namespace marlune
