// The names of the pots' photograph files: "Prev_<n>.jpg" directly in the data
// folder. The picture taker (CameraScreenShot) writes them; the library reads
// them back by the path its records hold, and by the name alone once the data
// folder has moved.
#pragma once

#include <string>

namespace clay::photograph_files {

// "<data folder>/Prev_<n>.jpg".
std::string path(int n);
// "Prev_" + decimal digits + ".jpg".
bool isPhotographName(const std::string& fileName);

}  // namespace clay::photograph_files
