#pragma once
// The game's single way into saved progress. Everything the game remembers between scenes and
// between launches is a named 32-bit integer read and written here; the keys are in PrefsKeys.h.
// Both calls answer from memory, so components may use them every frame; making writes durable is
// the store's own business, the game never asks for it.
#include <cstdint>
#include <string>

namespace game {

class PrefsStore {
  public:
    // The value stored under `key`, or `defaultValue` when the key was never written.
    static int32_t ReadInt(const std::string& key, int32_t defaultValue = 0);
    // Replaces the value under `key`; every later ReadInt sees it, also after the next launch.
    static void WriteInt(const std::string& key, int32_t value);
};

}  // namespace game
