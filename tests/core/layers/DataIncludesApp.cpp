// A data-layer source that reaches for the application object: must not build.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
