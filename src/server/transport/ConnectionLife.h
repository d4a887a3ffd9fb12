// Where a branch connection is in its life, and the moves between its stages, in one table that every move is checked
// against, so that one that the connection should never make is logged as a fault and not made.
//
// A connection waits for its turn, reads a frame, has it served, and waits for its turn again, once what it was sent
// has gone out. A reply may be sent before its worker is done with the request or after, once its change is stored,
// which the stages tell apart. Writing goes on beside all this, since a push may come at any time, and is not a stage.
#pragma once

#include <span>
#include <utility>

namespace marlune::server {

enum class Stage {
    // Until its pace, the disk's room or its last answer lets it read: one thing it waits for at a time, which reads
    // the next frame when it comes.
    Pacing,
    // A frame is awaited, and must come whole by a deadline.
    Reading,
    // A worker has its request, and its reply has not been sent.
    Served,
    // A worker has its request, and its reply has been sent, or it needs none.
    Replied,
    // Its worker is done, and its reply waits for its change to be stored.
    Owing,
    // Waits for what it was sent to go out before it reads again.
    Sending,
    // The peer will send no more, or is to be sent no more than it has been answered; that still goes out.
    Finishing,
    Closed,
};

using Move = std::pair<Stage, Stage>;

// Every move that a connection makes. Any stage may move to Closed.
std::span<const Move> Moves();
const char* NameOf(Stage stage);

class ConnectionLife {
public:
    Stage Now() const { return m_Stage; }
    bool Is(Stage stage) const { return m_Stage == stage; }
    // False, and logged as a fault, when the table has no such move; the stage is then as it was.
    bool MoveTo(Stage next);

private:
    Stage m_Stage = Stage::Pacing;
};

}  // namespace marlune::server
