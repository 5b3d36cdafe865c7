// Every scene of the game by name, for the session (main.cpp hands the table
// over) and for tests that load scenes as the game does: the shipped scenes
// "Consent", "Main Game" and "CrashScene", and the sandboxes.
#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/scene_entry.h"

namespace clay::scenes {

std::span<const SceneEntry> sceneTable();
// What a run starts with when no --scene names a scene: the first of these
// in the table ("Consent", else "sandbox", else "empty").
std::span<const std::string_view> firstScenes();

}  // namespace clay::scenes
