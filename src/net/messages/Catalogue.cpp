/*
 * Turns a message number into a new message object or into the layout that message is written and
 * read by. Both come from the one class list below, so a class added to it becomes known to the
 * factory and to the layout lookup together. The two tables are filled on first use: the factory's
 * under its own lock, keyed by formatted name, and the layout map as a function-local static,
 * keyed by number. An unknown number gives null from either lookup.
 */
#include "net/messages/Catalogue.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

// Each class in the pack needs a static ActionNumber and layout, a default constructor, and
// GameAction as a base.
template <class... Actions>
struct ActionList {
    // Expands to one emplace per class, in list order. The key is built with the same format
    // string that Create uses, so a name formed from the number there matches the one stored here.
    static void Register(auto& classes) {
        (classes.emplace(fmt::format(ActionFactory::ActionFormat, Actions::ActionNumber),
                         []() -> std::shared_ptr<GameAction> { return std::make_shared<Actions>(); }),
         ...);
    }

    // Copies the layouts at the time of the call, so it must run after their static definitions
    // have been initialised.
    static std::map<int, wire::Layout> Layouts() { return {{Actions::ActionNumber, Actions::layout}...}; }
};

// Every message class. They are listed here rather than registering themselves, which a static library would drop.
using EveryAction = ActionList<
    Action17002, Action17005, Action19801, Action19802, Action21002, Action21004, Action23000, Action23004, Action23005,
    Action23006, Action23008, Action23015, Action23020, Action23022, Action24001, Action24002, Action24005, Action24006,
    Action24007, Action24010, Action24014, Action24022, Action24038, Action24039, Action24040, Action24041, Action24042,
    Action24043, Action24044, Action24046, Action24047, Action24048, Action24049, Action24050, Action24051, Action24052,
    Action24053, Action24054, Action24055, Action24056, Action24057, Action24058, Action24059, Action24061, Action24062,
    Action24063, Action24064, Action24065, Action24066, Action24067, Action24068, Action24069, Action24070, Action24071,
    Action24072, Action24073, Action24074, Action24075, Action24076, Action24077, Action24078, Action24079, Action24081,
    Action24082, Action24083, Action24084, Action24085, Action24086, Action24087, Action24088, Action24089, Action24090,
    Action24091, Action24092, Action24093, Action24094, Action24095, Action24096, Action24097, Action24099, Action24101,
    Action24102, Action24103, Action28001, Action28002, Action28003, Action28004, Action28005, Action28006, Action28007,
    Action28008, Action28051, Action28601, Action28602, Action28603, Action28607, Action28608, Action28609, Action28610,
    Action38201, Action99997, Action99998, Action99999, Action210004, Action210006>;

}  // namespace

// Starts empty. The first Create fills classes, and its lock guards that filling and the searches
// that follow.
ActionFactory::ClassTable ActionFactory::lookupType;

// Null means either that no class has this number or that something threw; only the second is
// logged. For example, 23004 gives a new Action23004, while 23001 is not in the list and gives
// null silently.
std::shared_ptr<GameAction> ActionFactory::Create(int actionId) {
    try {
        const std::string name = fmt::format(ActionFormat, actionId);
        Constructor constructor = nullptr;
        {
            // Covers the emptiness test, the filling and the search, so two first callers cannot
            // both fill the table.
            const std::lock_guard lock(lookupType.lock);
            if (lookupType.classes.empty()) {
                EveryAction::Register(lookupType.classes);
            }
            const auto found = lookupType.classes.find(name);
            constructor = found == lookupType.classes.end() ? nullptr : found->second;
        }
        // Runs after the lock is released, so building one message does not hold up other threads'
        // lookups.
        return constructor ? constructor() : nullptr;
    } catch (const std::exception& error) {
        Console::Error(fmt::format("GameAction create error:{}", error.what()));
        return nullptr;
    }
}

// Needs its own try because the conversion to int can throw before the other Create is entered.
// What fails inside that one has already become null.
std::shared_ptr<GameAction> ActionFactory::Create(const ActionValue& actionType) {
    try {
        return Create(actionType.As<int>());
    } catch (const std::exception& error) {
        Console::Error(fmt::format("GameAction create error:{}", error.what()));
        return nullptr;
    }
}

namespace wire {

const std::map<int, Layout>& AllLayouts() {
    // Built once, by the first caller, and not changed afterwards; later callers on any thread
    // share it.
    static const std::map<int, Layout> layouts = EveryAction::Layouts();
    return layouts;
}

// The pointer leads into the shared map, so it stays valid after the call and the caller must not
// free it.
const Layout* FindLayout(int id) {
    const auto found = AllLayouts().find(id);
    return found == AllLayouts().end() ? nullptr : &found->second;
}

bool IsReadAfterPushes(int id) {
    return id == ProtocolMessageDefine::BS_SetDefaultFishTank || id == ProtocolMessageDefine::BS_FishCallMatchType;
}

}  // namespace wire
}  // namespace marlune
