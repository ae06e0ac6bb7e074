#pragma once

#include "docview/PageSet.h"

#include <QSize>
#include <vector>

class CData_All;
class CTF10CfApp;

// How much room the editing pages need, so that the main window can offer it from the start:
// every page the application may show, for any telephone, measured by its size hints.
namespace PageSizes {

struct Sizes {
    QSize minimum;   // the largest minimum size of any page
    QSize preferred; // the largest preferred size of any page
};

// Every page of the application's variant for every telephone type (newest firmware, an
// answering-machine module and three key modules), each once.
std::vector<PageSet::Entry> EveryPage(const CTF10CfApp& app);

// Creates every page (on a copy of the data set) and measures it.
Sizes Largest(CTF10CfApp& app, const CData_All& data);

} // namespace PageSizes
