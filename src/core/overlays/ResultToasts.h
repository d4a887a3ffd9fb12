// Turns a reply's "_result" into a toast, by a table:
//
//     constexpr ResultToast kSellResults[] = {{1, "放生成功"}, {0, "放生失败"}};
//     if (ToastResult(msg, kSellResults)) { ... }
#pragma once

#include <span>

namespace marlune {

struct Message;

inline constexpr int kResultSuccess = 1;

struct ResultToast {
    int result;
    const char* text;
};

// The reply's "_result", or -1 for a message that carries no reply.
int ResultOf(const Message& msg);

// Logs and shows the result's text, with the happy face for a success. A result that the table lacks shows
// `otherwise`, if that is given, and a message without a reply shows nothing. True for a success.
bool ToastResult(const Message& msg, std::span<const ResultToast> table, const char* otherwise = nullptr);

}  // namespace marlune
