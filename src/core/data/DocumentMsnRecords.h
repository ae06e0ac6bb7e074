#pragma once

#include <functional>

class CData_MsnPara;

// The MSN records of the document's data set, for the texts of other records that name an MSN
// (a phonebook entry's outgoing MSN n shows MSN record n - 1). The owner of the document's data
// set installs the look-up; records reach the MSNs without knowing the data set.
using MsnRecordLookup = std::function<const CData_MsnPara*(int index)>;

// Installs the look-up (an empty function removes it).
void SetDocumentMsnRecordLookup(MsnRecordLookup lookup);
// MSN record index (0 to 9) of the document's data set; null when none is installed or the
// index is outside 0 to 9.
const CData_MsnPara* DocumentMsnRecord(int index);
