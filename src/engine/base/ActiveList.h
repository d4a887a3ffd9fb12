// The components of one kind that are active now, in the order they became so. They add and remove themselves.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace marlune {

template <class T>
class ActiveList {
public:
    static void Add(T* component) { Storage().push_back(component); }
    static void Remove(T* component) { std::erase(Storage(), component); }

    // Only for a walk that runs no game code.
    static const std::vector<T*>& Items() { return Storage(); }
    // Safe to walk while components come and go.
    static std::vector<Ref<T>> Snapshot() { return {Storage().begin(), Storage().end()}; }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace marlune
