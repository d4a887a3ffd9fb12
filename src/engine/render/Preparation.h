// Keeps a frame from stalling on what has never been drawn before. Textures, glyphs and meshes are made when they are
// first needed: the large ones in the background, the small ones within an allowance for each frame. What is not ready
// is left out, and shows a few frames later.
#pragma once

#include <cstdint>
#include <functional>

namespace marlune {

class BackgroundJob;

enum class FrameKind {
    // On time, with whatever is ready.
    Prompt,
    // With everything in it, however long that takes.
    Complete,
};

class Preparation {
public:
    // Runs the work unless this frame's allowance is used up, and tells whether it did.
    static bool Attempt(const std::function<void()>& work);
    // Whether the job's result can be used in this frame. A complete frame has to Wait for it.
    static bool CanUse(const BackgroundJob& job);

    // True while a window shows frame after frame, but none since that logic step has had everything in it.
    static bool IsBehindSince(std::int64_t step);
    // True once the frame being drawn has left something out.
    static bool IsFrameShort();
    // Whether work that is not needed yet, such as a picture that will soon be shown, may still be done in this frame:
    // it gets what is left of half the allowance, so that it does not make a frame long by itself. When it may not, the
    // frame has left it out.
    static bool HasSpareTime();

    // For the render system.
    static void BeginFrame(FrameKind kind);
    static void EndFrame();
    static void OnWindowClosed();
};

}  // namespace marlune
