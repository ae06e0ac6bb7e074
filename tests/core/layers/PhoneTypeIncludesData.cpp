// The phone-type unit reaching for the data layer above it: must not build.
#include "data/CData.h"
#include "phonetype/PhoneTypeProperties.h"
