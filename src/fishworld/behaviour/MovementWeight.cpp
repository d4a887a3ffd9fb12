/*
 * Keeps a short history of moves and turns it into weights for the next draw. CalWeight starts
 * from the base weights, shifts some of them by the habit of the last direction and, after a run,
 * replaces them all. With no history, or after a move with direction none, the base weights stand.
 * OnInit sets the base and clears the history.
 */
#include "fishworld/behaviour/MovementWeight.h"

#include <fmt/format.h>
#include <algorithm>

namespace marlune {
namespace {

using namespace moveDirection;

constexpr std::size_t kRecordsKept = 50;
// Must not exceed kRecordsKept, or no run would ever be found.
constexpr std::size_t kLongestRun = 3;
constexpr float kDiagonalPenalty = 4;

// How the weights lean after a move, and where the fish is sent after a run of such moves.
struct Habit {
    float carryOnBonus;
    int opposite;
    float oppositePenalty;
    std::array<int, 2> oppositeDiagonals;
    DirectionWeights afterRun;
};

constexpr DirectionWeights Only(int first, int second) {
    DirectionWeights weights{};
    // Adds instead of setting, so that naming one direction twice gives it the full 100:
    // Only(back, back) leaves just back, while Only(leftBack, rightBack) splits evenly.
    weights[first] += 50;
    weights[second] += 50;
    return weights;
}

// By direction, from front on.
constexpr Habit kHabits[] = {
    {20, back, 49, {leftBack, rightBack}, Only(back, back)},
    {20, front, 49, {leftFront, rightFront}, Only(front, front)},
    {10, right, 4, {rightFront, rightBack}, Only(right, right)},
    {10, left, 4, {leftFront, leftBack}, Only(left, left)},
    {20, back, 49, {leftBack, rightBack}, Only(leftBack, rightBack)},
    {20, back, 49, {leftBack, rightBack}, Only(leftBack, rightBack)},
    {20, front, 49, {leftFront, rightFront}, Only(leftFront, rightFront)},
    {20, front, 49, {leftFront, rightFront}, Only(leftFront, rightFront)},
};

const Habit* HabitAfter(int direction) {
    // The table has no row for none, so direction 1 is row 0, and the rows must follow the order
    // of the enum.
    return direction >= front && direction < kCount ? &kHabits[direction - front] : nullptr;
}

std::string PointText(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace

std::string MovementWeight::MoveRecord::ToString() const {
    return fmt::format("前方向:{}前坐标:{}/n后方向:{}后坐标:{}", curDirection, PointText(curPos), targetDirection,
                       PointText(targetPos));
}

void MovementWeight::OnInit(const DirectionWeights& baseWeights) {
    directionRecord.clear();
    moveDirectionWeight = baseWeights;
    ResetCalMoveDirectionWeight();
}

bool MovementWeight::AddMoveRecord(Vec3 curPos, int curDirection, Vec3 targetPos, int targetDirection) {
    // Drops the oldest before adding, so there are never more than 50.
    if (directionRecord.size() == kRecordsKept) {
        directionRecord.pop_front();
    }
    // The braces fill the fields as declared, target before current, which is the reverse of the
    // parameters.
    directionRecord.push_back({targetPos, curPos, targetDirection, curDirection});
    return true;
}

const DirectionWeights& MovementWeight::CalWeight() {
    // The run rule comes second because it overwrites every weight the first step set.
    SameDirectionIncreaseWeight();
    CheckSameDirectionCountAddWeight();
    return calMoveDirectionWeight;
}

void MovementWeight::SameDirectionIncreaseWeight() {
    ResetCalMoveDirectionWeight();
    const Habit* habit = directionRecord.empty() ? nullptr : HabitAfter(directionRecord.back().targetDirection);
    if (habit == nullptr) {
        return;
    }
    // Each starts from the base weight, so a penalty replaces the bonus when both fall on one direction.
    const auto adjust = [this](int direction, float change) {
        calMoveDirectionWeight.at(direction) = moveDirectionWeight.at(direction) + change;
    };
    adjust(directionRecord.back().curDirection, habit->carryOnBonus);
    // After front, a base weight of 50 for back falls to 1, and for leftBack and rightBack to 46.
    adjust(habit->opposite, -habit->oppositePenalty);
    for (const int diagonal : habit->oppositeDiagonals) {
        adjust(diagonal, -kDiagonalPenalty);
    }
}

void MovementWeight::CheckSameDirectionCountAddWeight() {
    // Keeps end() - kLongestRun inside the deque.
    if (directionRecord.size() < kLongestRun) {
        return;
    }
    const int direction = directionRecord.back().targetDirection;
    const bool isRun = std::all_of(directionRecord.end() - kLongestRun, directionRecord.end(),
                                   [direction](const MoveRecord& move) { return move.targetDirection == direction; });
    if (const Habit* habit = HabitAfter(direction); isRun && habit != nullptr) {
        calMoveDirectionWeight = habit->afterRun;
    }
}

}  // namespace marlune
