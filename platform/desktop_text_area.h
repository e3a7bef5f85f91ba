// A multi-line text area with a mouse-down event that may consume the click, and spell
// checking while the user types.
#pragma once

#include <QBrush>
#include <QTextEdit>
#include <functional>

#include "platform/desktop_control.h"
#include "platform/event.h"

class DesktopTextArea : public QTextEdit, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopTextArea(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopTextArea"); }

    // The area's text with LF between its lines. Unlike Qt's plain text, no-break spaces are
    // kept: what the program or the user wrote is what is read back.
    QString Text() const;
    void SetText(const QString& value);

    // Raised before the area handles a mouse press; a true result consumes the click.
    Event<bool(DesktopTextArea&, int, int)> MouseDown;

    void SetTextColor(const QColor& color) override;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    class SpellMarks;

    // Runs a change that leaves about `characters` in the area, laying the text out once.
    void WithScrollBarFor(qsizetype characters, const std::function<void()>& change);
    void SetHideSelection(bool hide);
    void SetSpellChecking(bool on);
    // Checks the words on show (and a screenful either side) that are not checked yet.
    void CheckShownWords();
    // Puts the suggestions for the misspelled word at `at` (viewport coordinates) at the top
    // of the menu.
    void AddSuggestions(QMenu* menu, const QPoint& at);

    bool mAllowTabs = true;
    bool mHideSelection = false;
    // The unfocused selection colours to bring back when the selection is shown again.
    QBrush mInactiveHighlight;
    QBrush mInactiveHighlightedText;
    SpellMarks* mSpellMarks = nullptr;
    bool mSpellPassPending = false;
};
