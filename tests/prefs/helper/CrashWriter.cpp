// Writes rounds of increasing values to the keys "k7" down to "k0", in that order (the reverse of
// the order they are stored in), until it is killed. Once the first round is on disk it prints one
// byte, so the killer knows the round to expect at least.
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/prefs/Prefs.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* keys[] = {"k7", "k6", "k5", "k4", "k3", "k2", "k1", "k0"};
    auto prefs = engine::Prefs::openFile(argv[1]);
    int32_t round = prefs->readInt("k0");
    for (bool first = true;; first = false) {
        ++round;
        for (const char* key : keys) prefs->writeInt(key, round);
        if (first) {
            if (!prefs->flush()) return 3;
            if (::write(STDOUT_FILENO, "r", 1) != 1) return 4;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}
