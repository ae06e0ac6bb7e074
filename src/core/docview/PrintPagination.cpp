/*
 * Packs lines onto pages in one pass, each page starting where the last one ended.
 */
#include "PrintPagination.h"

namespace PrintPagination {

std::vector<Page> Paginate(const std::vector<int>& heights, int top, int usableHeight) {
    std::vector<Page> pages;
    std::size_t line = 0;
    do {
        Page page{line, line};
        int position = top;
        while (page.end < heights.size() && (page.end == page.first || position < usableHeight)) {
            position += heights[page.end] > 0 ? heights[page.end] : 1;
            ++page.end;
        }
        pages.push_back(page);
        line = page.end;
    } while (line < heights.size());
    return pages;
}

} // namespace PrintPagination
