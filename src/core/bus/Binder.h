// Dispatches a value to bindings, newest first.
//
// Handlers may post, bind and unbind while a dispatch runs. A binding that is live when a dispatch begins and stays
// bound gets its message exactly once; one made later, or unbound before its turn, does not get it. A new binding
// waits in the pending list until the next dispatch begins.
#pragma once

#include <memory>
#include <vector>

#include "core/bus/IBindable.h"

namespace marlune {

template <class T>
class BindObject {
public:
    virtual ~BindObject() = default;
    virtual bool isValid() const = 0;
    virtual void invoke(T bindValue, const Message& message) = 0;

    int id = 0;
    bool binded = false;
};

// A binding that does not keep its receiver alive.
template <class T>
class BindAnnotationObject : public BindObject<T> {
public:
    explicit BindAnnotationObject(const std::shared_ptr<IBindable>& receiver) : m_receiver(receiver) {}

    bool isValid() const override { return !m_receiver.expired(); }
    std::shared_ptr<IBindable> Get() const { return m_receiver.lock(); }

private:
    std::weak_ptr<IBindable> m_receiver;
};

template <class T>
class Binder {
public:
    // Ids run from 1 and are never used twice.
    int bind(std::shared_ptr<BindObject<T>> bindObject) {
        bindObject->id = ++bindObjectCount;
        bindObject->binded = true;
        m_addToBindObjectList.push_back(std::move(bindObject));
        return bindObjectCount;
    }

    void unbind(int bindId) {
        for (const auto* list : {&m_bindObjectList, &m_addToBindObjectList}) {
            for (const auto& binding : *list) {
                if (binding->id == bindId) {
                    binding->binded = false;
                    return;
                }
            }
        }
    }

    void invoke(T bindValue, const Message& message) {
        m_bindObjectList.insert(m_bindObjectList.end(), m_addToBindObjectList.begin(), m_addToBindObjectList.end());
        m_addToBindObjectList.clear();
        std::erase_if(m_bindObjectList, [](const auto& binding) { return !IsLive(*binding); });
        // Each dispatch walks its own copy, which nothing that the handlers do can disturb.
        const auto bindings = m_bindObjectList;
        for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
            if (IsLive(**binding)) {
                (*binding)->invoke(bindValue, message);
            }
        }
    }

private:
    static bool IsLive(const BindObject<T>& binding) { return binding.binded && binding.isValid(); }

    std::vector<std::shared_ptr<BindObject<T>>> m_bindObjectList;
    std::vector<std::shared_ptr<BindObject<T>>> m_addToBindObjectList;
    int bindObjectCount = 0;
};

// Delivers to one receiver. A handler that throws is logged, and the next one still runs.
class BindToMessageObject : public BindAnnotationObject<int> {
public:
    explicit BindToMessageObject(const std::shared_ptr<IBindable>& receiver);
    void invoke(int bindValue, const Message& message) override;

private:
    HandlerTable m_Handlers;
};

class BindToMessageBinder : public Binder<int> {
public:
    int bind(const std::shared_ptr<IBindable>& receiver);
};

}  // namespace marlune
