// Start-up drawing spread over a few worker threads. Each job draws into memory of
// its own and returns a plain Image (no textures: those are made on the calling
// thread afterwards, since the scene's object table belongs to the main thread).
// Every job has finished when the call returns; results come back in job order.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/image.h"

namespace clay::content {

std::vector<Image> drawAll(const std::vector<std::function<Image()>>& jobs);

// Calls body(first, last) over [0, count) in a few slices, one per worker thread.
void forSlices(int count, const std::function<void(int first, int last)>& body);

}  // namespace clay::content
