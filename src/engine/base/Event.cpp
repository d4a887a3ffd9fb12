/*
 * Keeps an event's listeners in the order they were added and calls them from a copy of the list,
 * so that a listener may add or remove others while it runs. Removal in every form goes through
 * RemoveIf.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/TypeName.h"

namespace marlune {

ListenerId EventBase::Insert(std::shared_ptr<Listener> listener, const Tracked* owner, MethodKey method) {
    // One count serves all events, so an id is not repeated between them, and 0 is never handed
    // out.
    static ListenerId lastId = 0;
    // Listeners that are no longer live are swept out here, which keeps the list from growing with
    // them.
    RemoveIf([](const Listener& old) { return !old.IsLive(); });
    listener->id = ++lastId;
    listener->owner = owner;
    listener->ownerLifetime = owner ? owner->GetLifetime() : Lifetime();
    listener->method = method;
    m_Listeners.push_back(std::move(listener));
    return lastId;
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAllOf(const Tracked* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveMethod(const Tracked* owner, MethodKey method) {
    // Searches from the back: a method added twice loses its latest entry and keeps the earlier
    // one.
    const auto newest = std::find_if(m_Listeners.rbegin(), m_Listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (newest != m_Listeners.rend()) {
        Remove((*newest)->id);
    }
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::IsEmpty() const {
    return std::ranges::none_of(m_Listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    // The assignment is intended: a walk under way may still hold the listener in its copy, and
    // the mark tells it of the removal.
    std::erase_if(m_Listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
}

void EventBase::ForEachLive(const std::function<void(Listener&)>& call, bool asListed) const {
    const Listeners snapshot = m_Listeners;
    for (const auto& listener : snapshot) {
        if (asListed ? !listener->HasOwner() : !listener->IsLive()) {
            continue;
        }
        // Looked up before the call, which may destroy the owner.
        const std::type_info& ownerType = listener->owner ? typeid(*listener->owner) : typeid(EventBase);
        try {
            call(*listener);
        } catch (...) {
            // One listener's exception is logged and the rest are still called.
            LogCurrentException("a listener of " + TypeName(ownerType));
        }
    }
}

}  // namespace marlune
