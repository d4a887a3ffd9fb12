// Fails the running test when an error is logged that the test does not claim.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace marlune {

class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    // Claims the errors so far that contain the text, and says how many there were.
    int Take(std::string_view text);

private:
    std::mutex m_Lock;
    std::vector<std::string> m_Errors;
    // A first start logs these, so they fail nothing, but a test may still claim them.
    std::vector<std::string> m_MissingCaches;
    int m_Capture;
};

}  // namespace marlune
