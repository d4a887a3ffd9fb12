/*
 * Changes a connection's stage only by pairs found in one table; any other change is logged by the
 * names of both stages and leaves the stage alone.
 */
#include "server/transport/ConnectionLife.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/Log.h"

namespace marlune::server {
namespace {

using enum Stage;

// Closed begins no pair, so it is final. No stage is paired with itself either, so a second move
// to Closed is refused and logged.
constexpr Move kMoves[] = {
    {Pacing, Reading}, {Pacing, Sending}, {Sending, Pacing},   {Reading, Served}, {Reading, Finishing},
    {Served, Replied}, {Served, Owing},   {Served, Finishing}, {Replied, Pacing}, {Replied, Finishing},
    {Owing, Pacing},   {Pacing, Closed},  {Reading, Closed},   {Served, Closed},  {Replied, Closed},
    {Owing, Closed},   {Sending, Closed}, {Finishing, Closed},
};

}  // namespace

std::span<const Move> Moves() {
    return kMoves;
}

const char* NameOf(Stage stage) {
    // Indexed by the stage's number, so the names must keep the order of the enumerators in Stage.
    static constexpr const char* kNames[] = {"pacing", "reading", "served",    "replied",
                                             "owing",  "sending", "finishing", "closed"};
    return kNames[static_cast<int>(stage)];
}

bool ConnectionLife::MoveTo(Stage next) {
    if (std::ranges::find(kMoves, Move{m_Stage, next}) == std::end(kMoves)) {
        Console::Error(fmt::format("A branch connection cannot move from {} to {}", NameOf(m_Stage), NameOf(next)));
        return false;
    }
    m_Stage = next;
    return true;
}

}  // namespace marlune::server
