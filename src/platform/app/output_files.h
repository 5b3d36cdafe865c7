// The files a run writes besides the store: screenshots (the script's and
// --screenshot's, PNG) and the frame statistics (--frame-stats, JSON).
//
// Screenshots are written whole and atomically, so the path shows the old file
// or the new one. The frame statistics are written straight into the path, so
// a device or pipe (/dev/stdout) works too; a full disk or device is noticed
// when the data is flushed and closed.
//
// Every output fails the same way: one error in the log naming what, the file
// and why, and a false answer; the session then fails the run with exit
// code 1. outputPathProblem() finds before the run what can be found early: a
// missing folder or a folder given as the file.
#pragma once

#include <string>
#include <string_view>

namespace clay {
struct Image;
}

namespace clay::app {

// Why `path` cannot be an output file, as far as can be told before writing; "" when it can.
std::string outputPathProblem(const std::string& path);

// Logs "The <what> '<path>' could not be written: <why>".
void reportOutputFailure(std::string_view what, const std::string& path, std::string_view why);

bool writeScreenshot(const std::string& path, const Image& frame);
// Writes `text` into `path` as it is (created or truncated), checking every write and the close.
bool writeStraight(std::string_view what, const std::string& path, std::string_view text);

}  // namespace clay::app
