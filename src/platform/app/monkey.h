// The monkey: a seeded source of random input for soak runs (--monkey SEED).
// It plays like an impatient child: taps (half of them on a button, toggle or
// field that a press would reach, the rest anywhere), drags of a few frames
// to a second or so, back keys, tilts of the phone and now and then a few
// typed characters (half of its actions while the keyboard is up, as a field
// asks for it), one action at a time with short idle gaps. Everything
// goes through the script host, so it reaches the game exactly as scripted
// input does, in the input stage, before the event system.
//
// The same seed, frame time and scene give the same input, frame for frame:
// the monkey draws from a generator of its own and leaves the game's one alone.
//
// Objects named in `avoid` (and everything under them) are never pressed: a
// press whose point would reach one, through the event system's own hit test,
// is aimed elsewhere or left out. A click needs a press on the object that is
// lifted over it, so a run that avoids "QuitButton" never clicks it. The
// monkey does not end the run: its session refuses the game's quits (the
// back key on the main menu quits) and counts them.
//
// Objects named in `favour` draw half of the taps aimed at a target while a
// press would reach one of them (the way a player heads for the save): a soak run that
// should save pots gets through the several screens a save takes. Without it
// the monkey draws exactly as before, so a seed plays the same.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app/script.h"

namespace clay::app {

struct MonkeyCounts {
    std::int64_t taps = 0;
    std::int64_t drags = 0;
    std::int64_t backKeys = 0;
    std::int64_t tilts = 0;
    std::int64_t texts = 0;
    std::int64_t avoided = 0;  // presses aimed at an avoided object and not made
};

class Monkey {
public:
    // `targets` lists what a player would aim at (live, interactable widgets);
    // the session passes the scene's selectables.
    Monkey(std::uint32_t seed, std::vector<std::string> avoid, ScriptHost& host,
           std::function<std::vector<SceneObject*>()> targets,
           std::vector<std::string> favour = {});

    // One frame of input; call once a frame in the input stage.
    void step();

    const MonkeyCounts& counts() const { return counts_; }
    // How often a press reached each object, by name (the hit object's).
    const std::map<std::string, std::int64_t>& pressed() const { return pressed_; }
    // One line for the log: the counts and the objects pressed most.
    std::string summary() const;

private:
    enum class Busy { Idle, TapHeld, Dragging, BackHeld };

    Vec2 randomPoint();
    bool avoided(SceneObject* hit) const;
    // Whether a press at the target's centre would reach it (not a pop-up over it).
    bool reaches(SceneObject& target);
    // A point to press at, aimed at a target or anywhere; false when every try was avoided.
    bool choosePress(Vec2& point, bool atTarget);
    void startTap();
    void startDrag();
    void typeSomething();
    void press(Vec2 point);
    int uniform(int lowest, int highest);
    float uniform(float lowest, float highest);

    std::mt19937 random_;
    std::set<std::string> avoid_;
    std::set<std::string> favour_;
    ScriptHost& host_;
    std::function<std::vector<SceneObject*>()> targets_;
    Busy busy_ = Busy::Idle;
    int wait_ = 0;
    Vec2 from_{0.0f}, to_{0.0f};
    int dragFrame_ = 0, dragFrames_ = 0;
    MonkeyCounts counts_;
    std::map<std::string, std::int64_t> pressed_;
};

}  // namespace clay::app
