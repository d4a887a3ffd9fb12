/*
 * Runs the current state of a machine, and moves it to another when one of that state's
 * transitions says so. Callbacks may change the machine while it is running, so the methods work
 * on copies: of the transition list in the update, and of the current state pointer before each
 * call into it.
 */
#include "fishworld/behaviour/StateMachine.h"

#include <algorithm>

namespace marlune::FSM {

void State::AddTransition(std::shared_ptr<ITransition> transition) {
    if (transition) {
        m_Transition_List.push_back(std::move(transition));
    }
}

StateMachine::StateMachine(std::string name, const StatePtr& defaultState)
    : State(std::move(name)), m_DefaultState(defaultState), m_CurrentState(defaultState), m_State_List{defaultState} {}

void StateMachine::AddState(const StatePtr& state) {
    if (std::ranges::find(m_State_List, state) == m_State_List.end()) {
        m_State_List.push_back(state);
    }
}

void StateMachine::RemoveState(const StatePtr& state) {
    // The copy keeps its value even if the caller's reference is to a pointer that the erase or
    // the assignments below change.
    const StatePtr removed = state;
    if (std::erase(m_State_List, removed) == 0) {
        return;
    }
    if (removed == m_DefaultState && !m_State_List.empty()) {
        m_DefaultState = m_State_List.front();
    }
    // The machine slips to the default state without exit or enter callbacks; only Fire raises
    // those.
    if (removed == m_CurrentState) {
        m_CurrentState = m_DefaultState;
    }
}

void StateMachine::OnUpdateCallBack(float deltaTime) {
    if (!m_CurrentState) {
        return;
    }
    // A copy of the list, because a callback may add transitions or clear them; it also keeps the
    // fired transition alive until Fire returns.
    for (const auto& transition : TransitionList(m_CurrentState->Transition_List())) {
        if (transition->OnCheckTrans()) {
            Fire(*transition);
            break;
        }
    }
    if (const StatePtr state = m_CurrentState) {
        state->OnUpdateCallBack(deltaTime);
    }
}

// Order: the transition's own event, the old state's exit, the switch, the new state's enter. If
// the target has expired, the exit gets null and the machine is left without a current state, so
// later ticks do nothing.
void StateMachine::Fire(ITransition& transition) {
    const StatePtr leaving = m_CurrentState;
    const StatePtr entering = transition.ToState();
    transition.OnTransition();
    leaving->OnExitState(entering);
    m_CurrentState = entering;
    if (entering) {
        entering->OnEnterState(transition.FromState());
    }
}

void StateMachine::OnLateUpdateCallBack(float deltaTime) {
    if (const StatePtr state = m_CurrentState) {
        state->OnLateUpdateCallBack(deltaTime);
    }
}

void StateMachine::OnFixedUpdateCallBack() {
    if (const StatePtr state = m_CurrentState) {
        state->OnFixedUpdateCallBack();
    }
}

void StateMachine::Destroy() {
    State::Destroy();
    m_State_List.clear();
    m_CurrentState.reset();
    m_DefaultState.reset();
}

bool Transition::OnCheckTrans() {
    bool fires = false;
    for (const auto& check : OnCheck) {
        fires = check();
    }
    return fires;
}

}  // namespace marlune::FSM
