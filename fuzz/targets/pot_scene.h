// The library pot the pot-record and auction targets read, and the light
// scene they read it in. The pot is pot 1, "Vase", with its stored record, in
// the fuzzing data folder (see FuzzDataFolder), next to a photograph the game
// could have taken, "photograph.jpg". The scene holds the shared manager
// object (the library and the economy with a profile) and a wheel with one
// body, its flare deformer and the painter, as the library tests build it.
#pragma once

#include <string>

namespace clay {
class DataPotteryManager;
class PriceManager;
class Runtime;
class SceneHarness;
class SceneObject;
class TouchControl;
}  // namespace clay

namespace clay::fuzz {

inline constexpr const char* kPotName = "Vase";
inline constexpr const char* kPotId = "1";
inline constexpr const char* kPhotographName = "photograph.jpg";

// Stores `record` as pot 1's record, with its index entry and the pot count,
// and puts the photograph in the data folder.
void storePot(const std::string& record);

struct PotScene {
    SceneObject* managers = nullptr;
    DataPotteryManager* library = nullptr;
    PriceManager* prices = nullptr;
    TouchControl* wheel = nullptr;
};
PotScene buildPotScene(Runtime& runtime);

// Frames until the library's loader is done; false when it runs on and on.
bool finishLoading(SceneHarness& harness, const DataPotteryManager& library);

}  // namespace clay::fuzz
