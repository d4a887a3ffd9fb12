/*
 * Finds the text for a reply's result code in a table, logs it and shows it as a toast.
 */
#include "core/overlays/ResultToasts.h"

#include <algorithm>

#include "core/bus/Message.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ToastManager.h"
#include "net/ActionParam.h"

namespace marlune {

int ResultOf(const Message& msg) {
    return msg.obj ? msg.Reply().Get<int>("_result") : -1;
}

bool ToastResult(const Message& msg, std::span<const ResultToast> table, const char* otherwise) {
    // ResultOf would give -1 here, which could match a row or bring up `otherwise`.
    if (!msg.obj) {
        return false;
    }
    const int result = ResultOf(msg);
    const auto row = std::ranges::find(table, result, &ResultToast::result);
    // A row whose text is null keeps its result silent, even when `otherwise` is given.
    if (const char* text = row == table.end() ? otherwise : row->text) {
        QXDebug::Log(text);
        ToastManager::Instance().ShowToast(text, result == kResultSuccess);
    }
    return result == kResultSuccess;
}

}  // namespace marlune
