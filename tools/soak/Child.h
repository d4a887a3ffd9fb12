// A forked copy of this process that runs one function, so that it can crash, hang or be killed by itself.
// The parent must not have started any thread.
#pragma once

#include <sys/types.h>
#include <functional>
#include <optional>
#include <string>

namespace marlune::soak {

class Child {
public:
    // An exception in the work is printed, and counts as a failure.
    explicit Child(const std::function<void()>& work);
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool HasEnded();
    // Once it has ended: empty when the work returned, else how it died.
    std::string Failure() const;
    long ResidentMegabytes() const;
    // With SIGKILL; waits until it is gone.
    void Kill();

private:
    pid_t m_Id;
    std::optional<int> m_Status;
};

}  // namespace marlune::soak
