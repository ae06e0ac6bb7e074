// The phone-type unit's headers stand on their own.
#include "phonetype/EditionDefaults.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeRules.h"
