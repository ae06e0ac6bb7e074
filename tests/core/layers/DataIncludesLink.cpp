// A data-layer source that reaches for the protocol layers: must not build.
#include "data/CData_All.h"
#include "link/TransferSession.h"
