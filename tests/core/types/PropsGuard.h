#pragma once

#include "app/PhoneTypeProperties.h"

// Restores the program-wide phone-type properties that a test changed.
class PropsGuard {
public:
    PropsGuard() : m_saved(Props()) {}
    ~PropsGuard() { Props() = m_saved; }
    PropsGuard(const PropsGuard&) = delete;
    PropsGuard& operator=(const PropsGuard&) = delete;

private:
    PhoneTypeProperties m_saved;
};
