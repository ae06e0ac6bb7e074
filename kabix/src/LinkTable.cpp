/*
 * Keeps the open links in a map keyed by handle, guarded by one mutex that every method takes. Add
 * hands out handles from a counter that wraps from kMaxHandle back to 1, so 0 is never a handle.
 * Find shares a link and leaves it in the table. Remove hands the only table reference to the
 * caller, and the destructor closes whatever links are still left.
 */
#include "LinkTable.h"

namespace kabix {

LinkTable::~LinkTable() {
    // Links still open when the library is unloaded stop their threads before the code goes.
    std::map<unsigned int, std::shared_ptr<Link>> links;
    {
        std::lock_guard lock(m_mutex);
        // Swapping the map out lets each Close run after the lock is released, so the table's
        // mutex is not held while a link's thread is stopped.
        links.swap(m_links);
    }
    for (auto& [handle, link] : links) {
        link->Close();
    }
}

unsigned int LinkTable::Add(std::shared_ptr<Link> link) {
    std::lock_guard lock(m_mutex);
    // At most kMaxHandle tries cover every handle once. For example, with m_next at 0xFFFF the
    // handle 0xFFFF is tried first and the next try is 1. When all of them are taken, the result
    // is 0.
    for (unsigned int tried = 0; tried < kMaxHandle; ++tried) {
        const unsigned int handle = m_next;
        m_next = m_next == kMaxHandle ? 1 : m_next + 1;
        // emplace fails when the handle still names a live link, and that handle is skipped.
        if (m_links.emplace(handle, link).second) {
            return handle;
        }
    }
    return 0;
}

std::shared_ptr<Link> LinkTable::Find(unsigned int handle) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_links.find(handle);
    return found == m_links.end() ? nullptr : found->second;
}

std::shared_ptr<Link> LinkTable::Remove(unsigned int handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_links.find(handle);
    if (found == m_links.end()) {
        return nullptr;
    }
    std::shared_ptr<Link> link = std::move(found->second);
    m_links.erase(found);
    return link;
}

} // namespace kabix
