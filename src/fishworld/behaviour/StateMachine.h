// A small state machine. A state has callbacks and an ordered list of outgoing transitions; the machine is itself a
// state, and in each tick fires at most one transition before it ticks the state that is then current.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace marlune::FSM {

// Splits the machine into interfaces and the classes behind them. Users subscribe to a state's
// events and put checks on a transition, and an owner drives the machine through its three update
// calls, which go on to the current state. Machines can therefore nest, with an inner one ticked
// as a state of the outer one. Transitions are looked at in the plain update only, in the order
// they were added.
class IState;
using StatePtr = std::shared_ptr<IState>;

using StateDelegate = Event<>;
using StateDelegateIState = Event<const StatePtr&>;
using StateDelegateFloat = Event<float>;
using TransitionDelegate = Event<>;
// All are asked, and the last one's answer counts.
using TransitionDelegateBool = std::vector<std::function<bool()>>;

class ITransition {
public:
    virtual ~ITransition() = default;

    virtual const std::string& Name() const = 0;
    // Serves only as the previous state reported to the one entered. When a transition is asked
    // depends on whose list it stands in, not on this.
    virtual StatePtr FromState() const = 0;
    virtual void SetFromState(const StatePtr& state) = 0;
    virtual StatePtr ToState() const = 0;
    virtual void SetToState(const StatePtr& state) = 0;
    // Asked in each update until one in the list says true; those behind it are not asked in that
    // tick.
    virtual bool OnCheckTrans() = 0;
    virtual void OnTransition() = 0;
};

using TransitionList = std::vector<std::shared_ptr<ITransition>>;

class IState {
public:
    virtual ~IState() = default;

    virtual const std::string& Name() const = 0;
    virtual const TransitionList& Transition_List() const = 0;
    // preState is null if the state that the transition came from no longer exists.
    virtual void OnEnterState(const StatePtr& preState) = 0;
    virtual void OnExitState(const StatePtr& nextState) = 0;
    virtual void OnUpdateCallBack(float deltaTime) = 0;
    virtual void OnLateUpdateCallBack(float deltaTime) = 0;
    virtual void OnFixedUpdateCallBack() = 0;
    virtual void Destroy() = 0;
    virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual const std::string& Name() const = 0;
    virtual StatePtr DefaultState() const = 0;
    virtual StatePtr CurrentState() const = 0;
    virtual void AddState(const StatePtr& state) = 0;
    virtual void RemoveState(const StatePtr& state) = 0;
    virtual void Destroy() = 0;
};

// A state whose behaviour comes from subscribers to its events, so that it needs no subclass for
// each use.
class State : public IState {
public:
    explicit State(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const override { return m_Name; }
    const TransitionList& Transition_List() const override { return m_Transition_List; }
    void OnEnterState(const StatePtr& preState) override { OnEnter.Raise(preState); }
    void OnExitState(const StatePtr& nextState) override { OnExit.Raise(nextState); }
    void OnUpdateCallBack(float deltaTime) override { OnUpdate.Raise(deltaTime); }
    void OnLateUpdateCallBack(float deltaTime) override { OnLateUpdate.Raise(deltaTime); }
    void OnFixedUpdateCallBack() override { OnFixedUpdate.Raise(); }
    void AddTransition(std::shared_ptr<ITransition> transition) override;
    // Drops the transitions but leaves the event subscribers in place.
    void Destroy() override { m_Transition_List.clear(); }

    StateDelegateIState OnEnter;
    StateDelegateIState OnExit;
    StateDelegateFloat OnUpdate;
    StateDelegateFloat OnLateUpdate;
    StateDelegate OnFixedUpdate;

private:
    std::string m_Name;
    TransitionList m_Transition_List;
};

// Enter and exit reach the machine's own events as for a plain state, but the three update
// overrides go to the current state instead and do not raise the machine's own update events.
class StateMachine : public State, public IStateMachine {
public:
    StateMachine(std::string name, const StatePtr& defaultState);

    // Both bases declare a pure Name, and State's version fills only the one from IState. This
    // override serves both.
    const std::string& Name() const override { return State::Name(); }
    StatePtr DefaultState() const override { return m_DefaultState; }
    StatePtr CurrentState() const override { return m_CurrentState; }
    void AddState(const StatePtr& state) override;
    void RemoveState(const StatePtr& state) override;

    void OnUpdateCallBack(float deltaTime) override;
    void OnLateUpdateCallBack(float deltaTime) override;
    void OnFixedUpdateCallBack() override;
    void Destroy() override;

private:
    void Fire(ITransition& transition);

    // The state at the start, and the fallback when the current one is removed. The constructor
    // raises no enter event for it.
    StatePtr m_DefaultState;
    StatePtr m_CurrentState;
    // Holds no state twice. It is what keeps a state alive that is not current: transitions point
    // to it weakly, so a target that is missing here and held nowhere else expires.
    std::vector<StatePtr> m_State_List;
};

// It does not keep its states alive: they own it, and the machine owns them.
class Transition : public ITransition {
public:
    Transition(std::string name, const StatePtr& fromState, const StatePtr& toState)
        : m_Name(std::move(name)), m_FromState(fromState), m_ToState(toState) {}

    const std::string& Name() const override { return m_Name; }
    StatePtr FromState() const override { return m_FromState.lock(); }
    void SetFromState(const StatePtr& state) override { m_FromState = state; }
    StatePtr ToState() const override { return m_ToState.lock(); }
    void SetToState(const StatePtr& state) override { m_ToState = state; }
    bool OnCheckTrans() override;
    void OnTransition() override { onTransIng.Raise(); }

    // With no checks in the list the transition does not fire.
    TransitionDelegateBool OnCheck;
    TransitionDelegate onTransIng;

private:
    std::string m_Name;
    // Weak, since a strong pointer would close a circle: the state owns its transition, and the
    // two would never be freed.
    std::weak_ptr<IState> m_FromState;
    std::weak_ptr<IState> m_ToState;
};

}  // namespace marlune::FSM
