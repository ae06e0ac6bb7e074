/*
 * One function-local static, created on first call and shared program-wide.
 */
#include "PhoneTypeProperties.h"

PhoneTypeProperties& Props() {
    static PhoneTypeProperties properties;
    return properties;
}
