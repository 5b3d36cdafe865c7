/*
 * Drives one pot through throwing, painting and turning by hand by setting the rig's touch
 * control, painter and wheel together. mode_ records which of the three is on, and choice_ holds
 * the latest pick for the status line. Each frame the typed keys are handled first and the line is
 * rebuilt after them, so it shows the result in the same frame. The catalogue methods step through
 * shapes, parts, colours and patterns with indexes that wrap round.
 */
#include "scenes/sandboxes/wheel/wheel_sandbox.h"

#include <cmath>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/text_format.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

void WheelSandbox::start() {
    // The economy learns the catalogue's elements, so the painter can price its work.
    if (rig.prices) rig.prices->UpdateGroups();
    // Sets the wheel's speed, input and mode to a known state before the first key.
    Throw();
}

void WheelSandbox::update() {
    for (char key : Input::inputString()) onKey(key);
    showStatus();
}

void WheelSandbox::onKey(char key) {
    switch (key) {
        case 'n':
            return NewPot();
        case 'r':
            return ResetPot();
        case 't':
            return Throw();
        case 'f':
            return Fire();
        case 'p':
            return Paint();
        case 'h':
            return NextPart();
        case 'c':
            return NextColour();
        case 'g':
            return NextPattern();
        case 'e':
            return Eraser();
        case 'u':
            return Undo();
        case 's':
            return ToggleTurning();
        default:
            // The digit becomes an index from 0, so '3' asks for preset 2. Preset wraps it when
            // the catalogue has fewer shapes; '0' is ignored.
            if (key >= '1' && key <= '9') Preset(key - '1');
    }
}

void WheelSandbox::NewPot() {
    rig.touch->ResetPottery();
    // Resetting alone would leave the current mode on, which is what ResetPot does.
    Throw();
}

void WheelSandbox::ResetPot() {
    rig.touch->ResetPottery();
}

// Throwing: the wheel turns fast and only the finger on the wall counts.
void WheelSandbox::Throw() {
    rig.touch->StopEditing();
    rig.touch->setEnabled(true);
    rig.rotate->rotationSpeed = 450.0f;
    // Also ends turning by hand, which sets this flag and stops the wheel.
    rig.rotate->UserInput = false;
    mode_ = Mode::Throwing;
    choice_.clear();
}

// The kiln, without its show: fired clay, fresh layers, the first pattern.
void WheelSandbox::Fire() {
    rig.touch->StartEditing(false);
    rig.touch->SetFiredtexture();
    rig.rotate->rotationSpeed = 5.0f;
    rig.rotate->UserInput = false;
    mode_ = Mode::Painting;
    // NextPattern steps before it picks, so -1 makes each firing begin with the first pattern and
    // not the one after the last used.
    pattern_ = -1;
    NextPattern();
}

void WheelSandbox::Paint() {
    rig.touch->StartEditing(true);
    // Needed on the way back from turning by hand, which switches the painter off.
    rig.painter->setEnabled(true);  // as the editor's colour and pattern tabs do
    rig.rotate->rotationSpeed = 5.0f;
    rig.rotate->UserInput = false;
    mode_ = Mode::Painting;
}

void WheelSandbox::Preset(int index) {
    if (!rig.catalogue) return;
    const auto& presets = rig.catalogue->predefineShapeHolder.textures;
    if (presets.empty()) return;
    // Wraps in both directions: with 6 presets, 8 gives 2 and -1 gives 5. The index is kept before
    // the preset is checked, so NextPreset moves past a refused shape.
    preset_ = ((index % static_cast<int>(presets.size())) + static_cast<int>(presets.size())) %
              static_cast<int>(presets.size());
    const PredefinePartInfo& preset = presets[static_cast<size_t>(preset_)];
    // As the flow controller does: check, stop a running morph, price, morph.
    if (!rig.touch->acceptsPreset(preset.shape)) return;
    rig.touch->stopSequence(morph_);
    rig.touch->estimatedPrice = 50.0f;
    // The handle is kept so that the next preset can stop this morph if it is still running.
    morph_ = rig.touch->ResetPotteryToInit(preset.shape, preset.scale);
    choice_ = "shape " + std::to_string(preset_ + 1);
}

void WheelSandbox::NextPart() {
    // The number of meshes is the divisor, so meshesFlare must not be empty. part_ starts at 0, so
    // with several meshes the first press goes to part 1.
    part_ = (part_ + 1) % static_cast<int>(rig.touch->meshesFlare.size());
    PotteryPartInfo part;
    if (rig.catalogue && part_ < static_cast<int>(rig.catalogue->partHolder.maxParts.size()))
        part = rig.catalogue->partHolder.maxParts[static_cast<size_t>(part_)];
    // Set after the copy, so the id always follows the mesh index. A part beyond the catalogue's
    // list goes in with default values and this id.
    part.id = part_;
    rig.touch->SetMesh(part);
    choice_ = "part " + std::to_string(part_);
}

void WheelSandbox::NextColour() {
    if (!rig.catalogue || rig.catalogue->colors.empty()) return;
    colour_ = (colour_ + 1) % static_cast<int>(rig.catalogue->colors.size());
    PotteryColorInfo info;
    info.color = rig.catalogue->colors[static_cast<size_t>(colour_)];
    // The identifier is made from both the colour and its place in the catalogue.
    info.identifier = DataPotteryManager::GenerateColorID(info.color, colour_);
    rig.touch->SetColor(info);
    choice_ = "colour " + std::to_string(colour_ + 1);
}

void WheelSandbox::NextPattern() {
    if (!rig.catalogue) return;
    // Joins the categories into one run while keeping each pattern's list and its place there.
    // With lists of 3 and 2 patterns, pattern_ 3 is the first of the second list and the status
    // line numbers it 1.
    std::vector<std::pair<const TextureList*, int>> all;
    for (const TextureList& list : rig.catalogue->texturePatternHolder)
        for (size_t i = 0; i < list.textures.size(); ++i)
            all.emplace_back(&list, static_cast<int>(i));
    if (all.empty()) return;
    pattern_ = (pattern_ + 1) % static_cast<int>(all.size());
    const auto [list, i] = all[static_cast<size_t>(pattern_)];
    PotteryPatternInfo info;
    info.pattern = list->textures[static_cast<size_t>(i)];
    info.identifier = DataPotteryManager::GenerateBackgroundID(info.pattern, list->categoryName, i);
    rig.touch->SetPattern(info);
    choice_ = "pattern " + list->categoryName + " " + std::to_string(i + 1);
}

void WheelSandbox::Eraser() {
    rig.touch->SetEraser();
    choice_ = "eraser";
}

void WheelSandbox::Undo() {
    rig.painter->Undo();
}

// Turning by hand: the wheel stops and a horizontal drag on the pot turns it.
void WheelSandbox::ToggleTurning() {
    // Going back runs the whole of Throw or Paint, since turning has changed the speed, the input
    // flag and the enabled parts.
    if (mode_ == Mode::Turning) {
        mode_ = before_;
        if (mode_ == Mode::Throwing)
            Throw();
        else
            Paint();
        return;
    }
    // Reached only from throwing or painting, so before_ never holds Turning.
    before_ = mode_;
    // With both switched off, a drag on the pot only turns it and neither shapes nor paints.
    rig.touch->setEnabled(false);
    rig.painter->setEnabled(false);
    rig.rotate->rotationSpeed = 0.0f;
    rig.rotate->UserInput = true;
    mode_ = Mode::Turning;
}

void WheelSandbox::showStatus() {
    if (!status) return;
    const char* mode = mode_ == Mode::Throwing   ? "Throwing"
                       : mode_ == Mode::Painting ? "Painting"
                                                 : "Turning by hand";
    // The shape's price and the painter's cost are added before rounding down, so 50 and 12.7 show
    // as 62 coins.
    const float coins = rig.touch->estimatedPrice + rig.painter->EstimatedCost();
    std::string line = std::string(mode) + "  ·  worth " +
                       formatInt64(static_cast<std::int64_t>(std::floor(coins))) + " coins";
    if (!choice_.empty()) line += "  ·  " + choice_;
    status->text = line;
}

}  // namespace clay::scenes
