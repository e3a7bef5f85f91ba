// What the About and licence windows share: the program's built-in resources, showing a window
// in front and forgetting a closed instance.
#pragma once

class DesktopWindow;

// Registers the resources built into the program's library (pictures, the licence text).
void EnsureProgramResources();

// Shows the window modelessly, without a parent, and brings it to the front, restoring it
// when it is minimised.
void ShowWindow(DesktopWindow* window);

// Drops the window as its class's live instance, so the next accessor call builds a new one
// even before the closed window is deleted.
void ForgetInstance(DesktopWindow* window, const char* className);
