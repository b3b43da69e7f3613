#include "engine/audio/AlsaErrorSilencer.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#define DRIFT_HAVE_ALSA_PROBE 1
#endif

namespace engine {

#ifdef DRIFT_HAVE_ALSA_PROBE
namespace {
// libasound's error handler type; the library is loaded at run time (as SDL does), so there is no
// header to take it from.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

AlsaErrorSilencer::AlsaErrorSilencer() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library_) return;
    setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
    if (setHandler_) reinterpret_cast<SetErrorHandler>(setHandler_)(ignoreAlsaError);
}

AlsaErrorSilencer::~AlsaErrorSilencer() {
    if (setHandler_)
        reinterpret_cast<SetErrorHandler>(setHandler_)(nullptr);  // the library's default again
    if (library_) dlclose(library_);
}
#else
AlsaErrorSilencer::AlsaErrorSilencer() = default;
AlsaErrorSilencer::~AlsaErrorSilencer() = default;
#endif

}  // namespace engine
