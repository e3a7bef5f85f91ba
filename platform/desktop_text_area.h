// A multi-line text area with a mouse-down event that may consume the click, and spell
// checking while the user types.
#pragma once

#include <QBrush>
#include <QTextBlock>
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
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // A word in the lines on show: its place in its block, and the block's lines it may lie on.
    struct ShownWord {
        QTextBlock block;
        int firstLine;
        int lastLine;
        int start;
        int length;
        QString text;
    };

    // Runs a change that leaves about `characters` in the area, laying the text out once.
    void WithScrollBarFor(qsizetype characters, const std::function<void()>& change);
    // Takes the scroll bar away when the text would fit without it.
    void FitScrollBar();
    void SetHideSelection(bool hide);
    void ApplySelectionColours();
    void SetSpellChecking(bool on);
    // The words in the lines that reach into `band` (viewport coordinates), as last laid out.
    QList<ShownWord> WordsOnShow(const QRect& band) const;
    // Draws the spell-check mark under each misspelled word in the lines reaching `exposed`.
    void DrawSpellMarks(const QRect& exposed);
    // The document position of the character under `at` (viewport coordinates); -1 for none.
    int CharacterAt(const QPoint& at) const;
    // Puts the suggestions for the misspelled word at `at` (viewport coordinates) at the top
    // of the menu.
    void AddSuggestions(QMenu* menu, const QPoint& at);

    bool mFitPending = false;
    bool mAllowTabs = true;
    bool mHideSelection = false;
    bool mSelectionHidden = false;
    // A menu has the focus for now; the area gets it back when the menu closes.
    bool mPopupHasFocus = false;
    // The unfocused selection colours to bring back when the selection is shown again.
    QBrush mInactiveHighlight;
    QBrush mInactiveHighlightedText;
    bool mSpellChecking = false;
    // While settings are applied. The text an area is given by its settings (the hints a
    // window opens with) is the program's own: it is checked only once the text has changed.
    bool mSettingUp = false;
    bool mTextChanged = false;
};
