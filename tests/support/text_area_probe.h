// What a text area shows and takes, as the user meets it: key presses through the window and
// the spell-check marks on screen.
#pragma once

#include <QImage>
#include <QStringList>
#include <memory>

#include "platform/spell_checker.h"

class DesktopTextArea;
class QWidget;
class QWindow;

// Key presses through the window, as the keyboard sends them to the focused control.
void Type(QWindow* window, const QString& text);
// The same keys posted to `receiver` all at once, before the event loop runs, as they come in
// on a busy machine.
void PostKeys(QWidget* receiver, const QString& text);

// What the window has put on screen for `widget` (its backing store), in the widget's
// coordinates: only what real paints have drawn, not a fresh rendering.
QImage OnScreen(QWidget* widget);

// Pixels of the red spell-check underline on screen in the line band of text[from, to).
int RedPixels(DesktopTextArea* area, int from, int to);

// The program's checker replaced by `checker` for as long as this lives.
class SharedCheckerSwap {
  public:
    explicit SharedCheckerSwap(std::unique_ptr<SpellChecker> checker)
        : mChecker(checker.get()), mBefore(SpellChecker::ReplaceShared(std::move(checker))) {}
    // A checker with the dictionaries of `folders` that has read nothing yet, as at start.
    SharedCheckerSwap(const QStringList& folders, const QString& language)
        : SharedCheckerSwap(std::make_unique<SpellChecker>(folders, language)) {}
    ~SharedCheckerSwap() { SpellChecker::ReplaceShared(std::move(mBefore)); }
    SharedCheckerSwap(const SharedCheckerSwap&) = delete;
    SharedCheckerSwap& operator=(const SharedCheckerSwap&) = delete;

    SpellChecker* operator->() const { return mChecker; }

  private:
    SpellChecker* mChecker;
    std::unique_ptr<SpellChecker> mBefore;
};
