// Work that runs on one of a few shared threads. It must touch nothing of the scene, and own all that it reads.
#pragma once

#include <functional>
#include <memory>

namespace marlune {

class BackgroundJob {
public:
    // Jobs start in the order in which they were made. Dropping the job does not stop its work.
    explicit BackgroundJob(std::function<void()> work);

    bool IsDone() const;
    // Blocks until it is done, and throws what the work threw.
    void Wait() const;

private:
    struct Outcome;
    std::shared_ptr<Outcome> m_Outcome;
};

}  // namespace marlune
