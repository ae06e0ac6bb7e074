#pragma once

#include "Link.h"

#include <map>
#include <memory>
#include <mutex>

namespace kabix {

// The open links by handle. Handles are small non-zero numbers, counted up and reused only
// after wrapping, so that a stale handle rarely meets a new link.
class LinkTable {
public:
    ~LinkTable();

    // 0 when no handle is free.
    unsigned int Add(std::shared_ptr<Link> link);
    std::shared_ptr<Link> Find(unsigned int handle) const;
    // Takes the link out of the table; null for an unknown handle.
    std::shared_ptr<Link> Remove(unsigned int handle);

    static constexpr unsigned int kMaxHandle = 0xFFFF;

private:
    mutable std::mutex m_mutex;
    std::map<unsigned int, std::shared_ptr<Link>> m_links;
    unsigned int m_next = 1;
};

} // namespace kabix
