// A data-layer source may include the data layer and the phone-type unit.
#include "data/CData_All.h"
#include "phonetype/PhoneTypeRules.h"
#include "types/CData_Types.h"
