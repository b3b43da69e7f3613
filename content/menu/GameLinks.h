#pragma once
// The web addresses the game's link buttons open (through the platform, never a shell).
namespace content::links {

inline constexpr const char* kPrivacyPolicy = "https://drift-zones.example.org/privacy";

}  // namespace content::links
