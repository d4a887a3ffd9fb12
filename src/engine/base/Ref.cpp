#include "engine/base/Ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace marlune {
namespace {

// A cell holds a stamp that changes when its object goes. Cells are reused but never freed, so a Ref can always look.
struct CellPool {
    std::mutex lock;
    std::deque<std::uint64_t> cells;
    std::vector<std::uint64_t*> unused;
};

CellPool& Pool() {
    // Never destroyed: static objects may still let go of their cells as the process ends.
    static CellPool& pool = *new CellPool;
    return pool;
}

}  // namespace

Tracked::Tracked() {
    CellPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    if (pool.unused.empty()) {
        pool.unused.push_back(&pool.cells.emplace_back(1));
    }
    m_Lifetime.m_Cell = pool.unused.back();
    m_Lifetime.m_Stamp = *m_Lifetime.m_Cell;
    pool.unused.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (m_Lifetime.m_Cell == nullptr) {
        return;
    }
    CellPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    ++*m_Lifetime.m_Cell;
    pool.unused.push_back(m_Lifetime.m_Cell);
    m_Lifetime = {};
}

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error(TypeName(refType) + " is empty, or its target was destroyed");
}

}  // namespace marlune
