// What a text area shows and takes, as the user meets it: key presses through the window and
// the spell-check marks on screen.
#pragma once

#include <QString>

class DesktopTextArea;
class QWindow;

// Key presses through the window, as the keyboard sends them to the focused control.
void Type(QWindow* window, const QString& text);

// Pixels of the platform's red spell-check underline in the line band of text[from, to).
int RedPixels(DesktopTextArea* area, int from, int to);
