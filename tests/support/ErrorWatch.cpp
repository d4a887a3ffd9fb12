/*
 * Collects what is logged as neither a plain log nor a warning through a console capture, keeps
 * missing-cache errors in a list of their own, and turns what is left unclaimed in the other list
 * into test failures at destruction.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "playtest/Player.h"

namespace marlune {

ErrorWatch::ErrorWatch()
    : m_Capture(Console::AddCapture([this](LogType type, const std::string& text) {
          if (type != LogType::Log && type != LogType::Warning) {
              const bool isMissingCache = Player::IsMissingCacheError(text);
              const std::lock_guard guard(m_Lock);
              (isMissingCache ? m_MissingCaches : m_Errors).push_back(text);
          }
      })) {
    Console::SetEcho(Console::Echo::Silent);
}

ErrorWatch::~ErrorWatch() {
    // The capture holds this object's pointer, so it has to go before the lists do.
    Console::RemoveCapture(m_Capture);
    Console::SetEcho(Console::Echo::Errors);
    for (const std::string& error : m_Errors) {
        ADD_FAILURE() << "unexpected error: " << error;
    }
}

int ErrorWatch::Take(std::string_view text) {
    const std::lock_guard guard(m_Lock);
    const auto mentions = [text](const std::string& error) { return error.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(m_Errors, mentions) + std::erase_if(m_MissingCaches, mentions));
}

}  // namespace marlune
