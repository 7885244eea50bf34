/*
 * Makes type names readable, falling back to the mangled input when demangling fails.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && plain) ? plain : mangled;
    // The demangler allocates with malloc; free also accepts the null of a failure.
    std::free(plain);
    return out;
}

}  // namespace platform
