/*
 * Holds the installed string source in an atomic pointer and forwards lookups to it, returning
 * empty text while none is installed.
 */
#include "StringSource.h"

#include <atomic>

namespace {
std::atomic<const StringSource*> g_source{nullptr};
}

void SetStringSource(const StringSource* source) {
    g_source.store(source);
}

std::string LoadUiString(unsigned id) {
    const StringSource* source = g_source.load();
    return source ? source->LoadString(id) : std::string();
}
