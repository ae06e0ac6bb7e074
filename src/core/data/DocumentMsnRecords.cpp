/*
 * Keeps one process-wide MSN look-up in a function-local static created on first use, and answers
 * index queries through it after a range check.
 */
#include "data/DocumentMsnRecords.h"

#include "data/CData_MsnPara.h"

#include <utility>

namespace {
MsnRecordLookup& Lookup() {
    static MsnRecordLookup lookup;
    return lookup;
}
} // namespace

void SetDocumentMsnRecordLookup(MsnRecordLookup lookup) {
    Lookup() = std::move(lookup);
}

const CData_MsnPara* DocumentMsnRecord(int index) {
    if (index < 0 || index >= CData_MsnPara::kRecordCount || !Lookup())
        return nullptr;
    return Lookup()(index);
}
