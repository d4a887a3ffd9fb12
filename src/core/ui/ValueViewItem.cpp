/*
 * Counts a shown number towards its target in a routine, one step per tick; a new amount stops the
 * old routine first, so two counts never compete for the value.
 */
#include "core/ui/ValueViewItem.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace marlune {

void ValueViewItem::InitValue(int amount) {
    StopAllRoutines();
    value = amount;
}

void ValueViewItem::SetValue(int amount) {
    StopAllRoutines();
    num = amount;
    const float distance = std::abs(static_cast<float>(static_cast<std::int64_t>(num) - value));
    // From 0 to 100 the pace is 100 / 59.9, about 1.67, which gives a step of 2 going up and -1
    // coming back. The minimum of 1 keeps the step from being zero.
    const float pace = std::max(1.0f, distance / fre);
    // Rounding towards plus infinity makes the steps up larger than the steps down.
    StartRoutine(Count(static_cast<int>(std::ceil(num < value ? -pace : pace))));
}

void ValueViewItem::OnCreated() {
    m_Text = Object().Require<Text>("Num");
}

Routine ValueViewItem::Count(int step) {
    for (double due = Time::Now(); std::abs(static_cast<std::int64_t>(num) - value) > std::abs(step);) {
        value += step;
        m_Text->SetNumber(value);
        // Adding to the last due time, not to the current time, keeps a late frame from delaying
        // the later ticks.
        due += 1 / fre;
        co_await WaitUntilTime(due);
    }
    value = num;
    m_Text->SetNumber(value);
}

}  // namespace marlune
