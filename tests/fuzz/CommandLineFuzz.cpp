// A command line of arbitrary words (the bytes split at NUL): options or one usage error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;  // the words after the program's name
    if (size > 0) args.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (parsed.error.empty()) {
        const app::Options& o = parsed.options;
        fuzz::check(o.width > 0 && o.height > 0, "an accepted window size is not positive");
    }
    return 0;
}
