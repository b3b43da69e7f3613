#pragma once
// What a fuzz target does when a property of the code under test fails: say which, then abort, so
// the fuzzer keeps the input as a crash and the corpus replay fails.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) broken(what);
}

}  // namespace fuzz
