// A list of listeners that run in the order they were added.
//
//     button->onClick.Add(this, &ShopViewControl::OnBuy);
//     button->onClick.Add(this, [this, index] { Select(index); });
//
// A listener ends with its owner, so it may capture the owner's `this`. The list may be changed, or destroyed, while
// it is being raised: a listener removed meanwhile does not run, and one added meanwhile waits for the next raise.
// RaiseAsListed differs in one way: it calls the list as it stood when it began, so a listener removed meanwhile
// still runs, unless its owner has gone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace marlune {

using ListenerId = int;

class EventBase {
public:
    void Remove(ListenerId id);
    void RemoveAllOf(const Tracked* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        ListenerId id = 0;
        const Tracked* owner = nullptr;
        Lifetime ownerLifetime;
        MethodKey method{};
        bool removed = false;

        bool HasOwner() const { return owner == nullptr || ownerLifetime.IsAlive(); }
        bool IsLive() const { return !removed && HasOwner(); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    ListenerId Insert(std::shared_ptr<Listener> listener, const Tracked* owner, MethodKey method);
    void RemoveMethod(const Tracked* owner, MethodKey method);
    void ForEachLive(const std::function<void(Listener&)>& call, bool asListed = false) const;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    Listeners m_Listeners;
};

template <class... Args>
class Event : public EventBase {
public:
    using Action = std::function<void(Args...)>;
    using EventBase::Remove;

    // For a listener that captures only values and Refs.
    ListenerId Add(Action action) { return Add(nullptr, std::move(action)); }
    ListenerId Add(const Tracked* owner, Action action) { return Insert(Wrap(std::move(action)), owner, {}); }

    template <class Owner, class Base, class... Params>
    ListenerId Add(Owner* owner, void (Base::*method)(Params...)) {
        return Insert(Wrap([owner, method](Args... args) { (owner->*method)(args...); }), owner, KeyOf(method));
    }

    // Removes the newest listener that was added with this owner and method.
    template <class Owner, class Base, class... Params>
    void Remove(Owner* owner, void (Base::*method)(Params...)) {
        RemoveMethod(owner, KeyOf(method));
    }

    // An exception is logged and ends only the listener that threw it.
    void Raise(Args... args) const {
        ForEachLive([&](Listener& listener) { static_cast<TypedListener&>(listener).action(args...); });
    }
    void RaiseAsListed(Args... args) const {
        ForEachLive([&](Listener& listener) { static_cast<TypedListener&>(listener).action(args...); }, true);
    }

private:
    struct TypedListener : Listener {
        Action action;
    };

    static std::shared_ptr<Listener> Wrap(Action action) {
        auto listener = std::make_shared<TypedListener>();
        listener->action = std::move(action);
        return listener;
    }
};

}  // namespace marlune
