/*
 * Admits requests one at a time: a closed gate drops them, one that cannot be parsed is refused,
 * and the rest, heartbeats aside, are noted and may use up one injected fault. Faults of kind
 * Throw are kept apart from this path and strike in connection handlers instead. One lock covers
 * the notes, the faults and the end of delays, while two atomics let the closed state and the lack
 * of throws be seen without it.
 */
#include "server/transport/Gate.h"

#include "engine/base/Log.h"
#include "net/messages/Catalogue.h"

namespace marlune::server {
namespace {

constexpr std::size_t kRequestsKept = 4096;
constexpr std::size_t kLongestValueKept = 1024;

ReceivedRequest WithoutSecrets(const wire::Request& request) {
    ReceivedRequest noted{request.actionId};
    const wire::Layout* layout = wire::FindLayout(request.actionId);
    // Only fields that the action's layout names are noted, so an action without a layout leaves
    // just its id.
    for (const wire::Field& field : layout ? layout->request : wire::Fields()) {
        if (field.key != "Pwd" && field.key != "DeviceID") {
            noted.values.Set(field.key, request.pairs.Get<std::string>(field.key).substr(0, kLongestValueKept));
        }
    }
    return noted;
}

}  // namespace

Admission Gate::Admit(std::string_view payload) {
    Admission admission;
    if (m_IsClosed) {
        admission.fault = Fault::Kind::Drop;
        return admission;
    }
    try {
        admission.request = wire::ParseRequest(payload);
    } catch (const BadRequest& error) {
        Console::Log(std::string("The server refused a request: ") + error.what());
        admission.refusal = FailureReply({}, wire::kStatusFailed, "请求无效");
        return admission;
    }
    // Heartbeats are neither noted nor struck, so they cannot use up a fault meant for another
    // request.
    if (admission.request.actionId == wire::kHeartbeatId) {
        return admission;
    }
    if (const std::optional<Fault> fault = NoteAndTakeFault(admission.request)) {
        admission.fault = fault->kind;
        if (fault->kind == Fault::Kind::Fail) {
            admission.refusal = FailureReply(admission.request, fault->value, "服务器繁忙");
        } else if (fault->kind == Fault::Kind::Delay) {
            // NoteAndTakeFault has released the lock by now, which Delay takes itself. The request
            // is then admitted with no refusal.
            Delay(std::chrono::milliseconds(fault->value));
        }
    }
    return admission;
}

void Gate::Delay(std::chrono::milliseconds time) {
    std::unique_lock guard(m_Lock);
    // Waiting gives up the lock, so others pass meanwhile. Once EndDelays has run, the condition
    // holds for good and later delays return at once.
    m_Ending.wait_for(guard, time, [this] { return m_HasEnded; });
}

void Gate::EndDelays() {
    const std::lock_guard guard(m_Lock);
    m_HasEnded = true;
    m_Ending.notify_all();
}

void Gate::Inject(const Fault& fault) {
    const std::lock_guard guard(m_Lock);
    m_Faults.push_back(fault);
    if (fault.kind == Fault::Kind::Throw) {
        ++m_Throws;
    }
}

// Every handler of every connection passes here, so without such a fault it costs a load and no lock.
void Gate::ThrowIfInjected(const std::string& peer, int where) {
    // Only a quick way out: the search under the lock decides whether a fault strikes.
    if (m_Throws.load(std::memory_order_relaxed) == 0) {
        return;
    }
    {
        const std::lock_guard guard(m_Lock);
        const auto found = std::ranges::find_if(m_Faults, [&](const Fault& fault) {
            return fault.kind == Fault::Kind::Throw && fault.peer == peer && fault.value == where;
        });
        if (found == m_Faults.end()) {
            return;
        }
        // Each fault strikes once, and m_Throws keeps to the number of Throw faults still in the
        // list.
        m_Faults.erase(found);
        --m_Throws;
    }
    throw std::runtime_error("A fault that a test injected");
}

void Gate::Close() {
    m_IsClosed = true;
}

std::vector<ReceivedRequest> Gate::Received() {
    const std::lock_guard guard(m_Lock);
    return {m_Received.begin(), m_Received.end()};
}

std::optional<Fault> Gate::NoteAndTakeFault(const wire::Request& request) {
    const std::lock_guard guard(m_Lock);
    m_Received.push_back(WithoutSecrets(request));
    if (m_Received.size() > kRequestsKept) {
        m_Received.pop_front();
    }
    // An actionId of 0 matches any request. The earliest injected match wins, so a fault for 0
    // goes before a later one for this very action.
    const auto strikes = [&](const Fault& fault) {
        return fault.kind != Fault::Kind::Throw && (fault.actionId == 0 || fault.actionId == request.actionId);
    };
    const auto found = std::ranges::find_if(m_Faults, strikes);
    if (found == m_Faults.end()) {
        return std::nullopt;
    }
    const Fault fault = *found;
    m_Faults.erase(found);
    return fault;
}

}  // namespace marlune::server
