// Whether this thread is drawing a frame: the runtime's draw stage (the
// interface's draw list, the renderer, read-backs) runs inside a
// DrawingScope, so something that counts a frame's allocations can tell the
// drawing's from the rest. Scopes nest; each thread has its own.
#pragma once

namespace clay {

class DrawingScope {
public:
    DrawingScope();
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

    // True on this thread while any scope is open.
    static bool drawing();
};

}  // namespace clay
