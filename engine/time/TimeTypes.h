#pragma once
namespace engine {
// Registers what data files may name from the time folder.
void RegisterTimeTypes();
}  // namespace engine
