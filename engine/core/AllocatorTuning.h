#pragma once
// Process-wide allocator settings, applied once at start before any thread exists.
namespace engine {

// The C library gives every thread that allocates an arena of its own and seldom hands their
// freed memory back; the worker threads that build a track's far meshes made the game's resident
// memory climb by a megabyte a race (40 MB with one arena, 90 MB after 24 races with one per
// thread). All threads share the main arena instead: they allocate only while a track loads.
void shareOneAllocatorArena();

}  // namespace engine
