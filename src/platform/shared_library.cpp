/*
 * Opens the library on construction and resolves symbols on request, keeping only the first
 * failure, of either kind, as the error to report.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace nuvora {

SharedLibrary::SharedLibrary(const char* name) : _handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) _error = dlerror();
}

void* SharedLibrary::Address(const char* symbol) {
    if (!_handle) return nullptr;
    void* address = dlsym(_handle, symbol);
    if (!address && _error.empty()) _error = std::string("There is no ") + symbol + " in the library.";
    return address;
}

}  // namespace nuvora
