/*
 * Every `rate` seconds OnFrame throws the old points away and has CollectLinPos build a new jagged
 * path between the two ends. A time scale of 0 leaves the last shape standing.
 */
#include "pieces/effects/ChainLightning.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

// Keeps a detail of 0 from halving the bolt without end.
constexpr float kFinestDetail = 0.01f;

}  // namespace

void ChainLightning::ListFields(FieldList& fields) {
    fields.Add("detail", detail);
    fields.Add("displacement", displacement);
    fields.Add("StartPosition", StartPosition);
    fields.Add("EndPostion", EndPostion);
    fields.Add("yOffset", yOffset);
    fields.Add("rate", rate);
}

void ChainLightning::OnFrame() {
    if (Time::RealTime() - lastTime < rate) {
        return;
    }
    lastTime = Time::RealTime();
    if (Time::TimeScale() == 0) {
        return;
    }
    m_Line->points.clear();
    CollectLinPos(EndAt(StartPosition), EndAt(EndPostion), displacement);
    // CollectLinPos adds only the start of each stretch, so that joints are not doubled, and the
    // last point has to be added here.
    m_Line->points.push_back(EndAt(EndPostion));
    // Steps through the four quarters of the picture.
    m_Line->textureOffset = Vec2(_index, _index / 2) * 0.5f;
    ++_index;
}

// With a displacement of 15 and a detail of 1 it splits at 15, 7.5, 3.75 and 1.875 and stops at
// 0.9375, which makes 16 points. The first half goes before the second, so the points run from
// start to end.
void ChainLightning::CollectLinPos(Vec3 startPos, Vec3 destPos, float displace) {
    if (std::max(detail, kFinestDetail) > displace) {
        m_Line->points.push_back(startPos);
        return;
    }
    const Vec3 jitter{Random::Value(), Random::Value(), Random::Value()};
    const Vec3 middle = (startPos + destPos) / 2.0f + (jitter - 0.5f) * displace;
    CollectLinPos(startPos, middle, displace / 2);
    CollectLinPos(middle, destPos, displace / 2);
}

}  // namespace marlune
