#pragma once

#include <cstddef>
#include <vector>

// Splits printed lines into pages: a page takes lines while the position of the next line lies
// above the usable height. Every page takes at least one line, so that a tiny paper or large
// margins still end the printout; an empty list gives one empty page (the header alone).
namespace PrintPagination {

// Lines [first, end) of one page.
struct Page {
    std::size_t first = 0;
    std::size_t end = 0;
};

// heights: each line's height in device units; top: where the first line of a page starts;
// usableHeight: the position a new line must stay above.
std::vector<Page> Paginate(const std::vector<int>& heights, int top, int usableHeight);

} // namespace PrintPagination
