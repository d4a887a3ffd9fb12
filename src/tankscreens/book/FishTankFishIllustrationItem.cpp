/*
 * Turns an unbroken hold on a cell into one posted message, counting afresh at each press.
 */
#include "tankscreens/book/FishTankFishIllustrationItem.h"

#include "core/Messaging.h"

namespace marlune {

void FishTankFishIllustrationItem::OnPointerDown(const PointerEvent&) {
    m_Holding.Stop();
    m_Holding = CallAfter(timer, [] { PostToClient(GameMessageDefine::FishTank_FishIll_LongPress_Msg); });
}

}  // namespace marlune
