/*
 * Counts open scopes per thread, so drawing ends only when the outermost closes.
 */
#include "platform/core/drawing_scope.h"

namespace clay {
namespace {
thread_local int t_depth = 0;
}  // namespace

DrawingScope::DrawingScope() {
    ++t_depth;
}

DrawingScope::~DrawingScope() {
    --t_depth;
}

bool DrawingScope::drawing() {
    return t_depth > 0;
}

}  // namespace clay
