// What the core needs from the floors above it. src/app fills this in before the game starts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace marlune {

class IBindable;

struct CoreWiring {
    // Makes the screen creators that GameMain binds after its own loading screen's, in the order of binding.
    static inline std::function<std::vector<std::shared_ptr<IBindable>>()> makeCreators;
    // Ends the running level with the given result, for the exit dialog.
    static inline std::function<void(bool won)> gameOver;
};

}  // namespace marlune
