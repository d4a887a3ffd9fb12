/*
 * Logs and reports a click on a plus button, then opens the popup for a currency that has an
 * offer.
 */
#include "mainscene/wealth/Currency.h"

#include "core/AssetsNameStrings.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

void Currency::AddWealth() const {
    QXDebug::Log(logLine);
    SendAnalyticsEvent(analyticsEvent);
    if (offer) {
        // Set before the popup is shown, because its controller reads the kind on enabling.
        PlayerprefsMg::Set(PlayerprefsStr::COMMON_Add_WEALTH_INFO, {.Type = *offer});
        ScreenSlot(ScreenFolder::kCommon, UIViewName::UIVN_COMMON_AddWealthView).Show();
    }
}

}  // namespace marlune
