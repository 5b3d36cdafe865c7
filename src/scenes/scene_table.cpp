#include "scenes/scene_table.h"

#include "scenes/game/game_scenes.h"
#include "scenes/sandboxes/sandbox_scenes.h"

namespace clay::scenes {
namespace {
// The shipped scenes, then the sandboxes (one per game area), then a floor
// for headless runs.
// clang-format off
constexpr SceneEntry kScenes[] = {
    {"Consent", buildConsent},
    {"Main Game", buildMainGameScene},
    {"CrashScene", buildCrashScene},
    {"sandbox", buildSandbox},
    {"editor", buildEditorScene},
    {"wheel", buildWheelSandbox},
    {"popups", buildPopUps},
    {"auction", buildAuctionScene},
    {"stage", buildStageSandbox},
    {"catalogue", buildCatalogue},
    {"screens", buildScreensSandbox},
    {"empty", buildEmpty},
};
// clang-format on
constexpr std::string_view kFirstScenes[] = {"Consent", "sandbox", "empty"};
}  // namespace

std::span<const SceneEntry> sceneTable() {
    return kScenes;
}

std::span<const std::string_view> firstScenes() {
    return kFirstScenes;
}

}  // namespace clay::scenes
