#include "platform/desktop_text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "platform/spell_checker.h"

namespace {

// Suggestions offered at the top of the context menu.
constexpr int kMaxSuggestions = 5;

// The part of a block whose words have been checked, as offsets in the block.
struct CheckedSpan : QTextBlockUserData {
    int from = 0;
    int to = 0;
};

}  // namespace

// Marks the misspelled words with the platform's spell-check underline. The marks are layout
// formats: they are drawn, but they are not part of the text, of what is copied, or of the
// undo history. Only words near what is on show are checked, so that pasting a long text
// costs no more than the words the user can see.
class DesktopTextArea::SpellMarks : public QSyntaxHighlighter {
  public:
    SpellMarks(QObject* parent, QTextDocument* document) : QSyntaxHighlighter(parent) {
        mMark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        mMark.setUnderlineColor(Qt::red);
        setDocument(document);
    }

    // Document positions whose words are checked when a block is (re)highlighted.
    void SetWindow(int from, int to) {
        mFrom = from;
        mTo = to;
    }

  protected:
    void highlightBlock(const QString& text) override {
        const int at = currentBlock().position();
        const int from = qMax(mFrom - at, 0);
        const int to = qMin(mTo - at, static_cast<int>(text.size()));
        auto* span = static_cast<CheckedSpan*>(currentBlockUserData());
        if (from >= to) {
            if (span) span->from = span->to = 0;
            return;
        }
        SpellChecker& checker = SpellChecker::Shared();
        for (const SpellChecker::Span& word : SpellChecker::Words(text, from, to)) {
            if (!checker.IsCorrect(text.mid(word.start, word.length)))
                setFormat(word.start, word.length, mMark);
        }
        if (!span) {
            span = new CheckedSpan;
            setCurrentBlockUserData(span);
        }
        span->from = from;
        span->to = to;
    }

  private:
    QTextCharFormat mMark;
    int mFrom = 0;
    int mTo = 0;
};

DesktopTextArea::DesktopTextArea(QWidget* parent) : QTextEdit(parent), DesktopControl(this) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->installEventFilter(this);
    // Each paragraph keeps its shaped text once laid out. Qt otherwise drops it, and the
    // first paint and the cursor's place after a change shape a long paragraph once more.
    QTextDocument* doc = document();
    connect(doc, &QTextDocument::contentsChange, this, [doc](int from, int, int added) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + added;
             b = b.next())
            b.layout()->setCacheEnabled(true);
    });
}

QString DesktopTextArea::Text() const {
    QString text = document()->toRawText();
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Block and frame boundaries, and line breaks inside a block, read as LF.
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 ||
            u == 0xFDD1) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

void DesktopTextArea::SetText(const QString& value) {
    WithScrollBarFor(value.size(), [this, &value] { setPlainText(value); });
}

void DesktopTextArea::insertFromMimeData(const QMimeData* source) {
    const qsizetype incoming = source->hasText() ? source->text().size() : 0;
    WithScrollBarFor(document()->characterCount() + incoming,
                     [this, source] { QTextEdit::insertFromMimeData(source); });
}

void DesktopTextArea::WithScrollBarFor(qsizetype characters, const std::function<void()>& change) {
    // Qt lays a text out at the width it finds, then, when the text turns out to need the
    // scroll bar, lays it all out again at the narrower width: for a long paragraph that is
    // most of the cost. A text long enough to fill the area gets the bar before it is laid
    // out, so it is laid out once. Should the guess be wrong, the bar goes again when the
    // change is done, at the cost of laying out no more than one area's worth of text.
    const QFontMetrics metrics(font());
    const qsizetype fits = qsizetype(viewport()->width() / qMax(1, metrics.averageCharWidth())) *
                           (viewport()->height() / qMax(1, metrics.lineSpacing()) + 1);
    const bool early = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && characters > fits;
    if (early) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    change();
    if (early) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DesktopTextArea::SetTextColor(const QColor& color) {
    DesktopControl::SetTextColor(color);
    // Text already in the area keeps its own character colour; repaint it in the new one.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(color);
    cursor.mergeCharFormat(format);
    setTextColor(color);
}

bool DesktopTextArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (MouseDown.Raise(*this, at.x(), at.y())) return true;
    }
    return QTextEdit::eventFilter(watched, event);
}

void DesktopTextArea::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !mAllowTabs) {
        // Qt moves the focus on before the key gets here when another control can take it;
        // when none can, Qt would type the tab. Here the key does nothing then, and with Ctrl
        // or Alt it is left to the window.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            event->ignore();
        else
            event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void DesktopTextArea::SetHideSelection(bool hide) {
    if (hide == mHideSelection) return;
    mHideSelection = hide;
    // The text control draws the selection of an area without the focus in the inactive
    // colours. With no brush for either, it fills nothing and leaves the text its own colour,
    // so the selection is kept but not shown until the area has the focus again.
    QPalette colours = palette();
    if (hide) {
        mInactiveHighlight = colours.brush(QPalette::Inactive, QPalette::Highlight);
        mInactiveHighlightedText = colours.brush(QPalette::Inactive, QPalette::HighlightedText);
        colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
        colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    } else {
        colours.setBrush(QPalette::Inactive, QPalette::Highlight, mInactiveHighlight);
        colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, mInactiveHighlightedText);
    }
    setPalette(colours);
}

void DesktopTextArea::SetSpellChecking(bool on) {
    if (on == (mSpellMarks != nullptr)) return;
    if (on) {
        mSpellMarks = new SpellMarks(this, document());
    } else {
        delete mSpellMarks;  // takes its marks away with it
        mSpellMarks = nullptr;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            block.setUserData(nullptr);
    }
    viewport()->update();
}

void DesktopTextArea::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    // What is on show may have words not checked yet: check them once painting is done.
    if (mSpellMarks && !mSpellPassPending) {
        mSpellPassPending = true;
        QTimer::singleShot(0, this, [this] {
            mSpellPassPending = false;
            CheckShownWords();
        });
    }
}

void DesktopTextArea::CheckShownWords() {
    if (!mSpellMarks) return;
    const int first = cursorForPosition(QPoint(0, 0)).position();
    const int last = cursorForPosition(viewport()->rect().bottomRight()).position();
    const int margin = last - first + 1;
    mSpellMarks->SetWindow(first - margin, last + margin);
    for (QTextBlock block = document()->findBlock(first); block.isValid(); block = block.next()) {
        const int at = block.position();
        if (at > last) break;
        const int from = qMax(first - at, 0);
        const int to = qMin(last - at, block.length() - 1);
        const auto* span = static_cast<const CheckedSpan*>(block.userData());
        if (from < to && (!span || span->from > from || span->to < to))
            mSpellMarks->rehighlightBlock(block);
    }
}

void DesktopTextArea::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QMenu* menu = createStandardContextMenu(event->pos() + scrolled);
    if (!menu) return;
    if (mSpellMarks && !isReadOnly()) AddSuggestions(menu, event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void DesktopTextArea::AddSuggestions(QMenu* menu, const QPoint& at) {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Only a word the pointer is on, not the nearest one.
    const int position = document()->documentLayout()->hitTest(at + scrolled, Qt::ExactHit);
    if (position < 0) return;
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const int offset = position - block.position();
    for (const SpellChecker::Span& span : SpellChecker::Words(text, offset - 1, offset + 1)) {
        if (offset < span.start || offset > span.start + span.length) continue;
        const QString word = text.mid(span.start, span.length);
        SpellChecker& checker = SpellChecker::Shared();
        if (checker.IsCorrect(word)) return;
        QAction* top = menu->actions().value(0);
        const QStringList suggestions = checker.Suggestions(word, kMaxSuggestions);
        for (const QString& suggestion : suggestions) {
            auto* action = new QAction(suggestion, menu);
            const int start = block.position() + span.start;
            connect(action, &QAction::triggered, this, [this, start, word, suggestion] {
                QTextCursor cursor(document());
                cursor.setPosition(start);
                cursor.setPosition(start + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
                // The text may have changed while the menu was open.
                if (cursor.selectedText() != word) return;
                cursor.beginEditBlock();
                cursor.insertText(suggestion);
                cursor.endEditBlock();
            });
            menu->insertAction(top, action);
        }
        if (suggestions.isEmpty()) {
            auto* none = new QAction(tr("No suggestions"), menu);
            none->setEnabled(false);
            menu->insertAction(top, none);
        }
        menu->insertSeparator(top);
        return;
    }
}

bool DesktopTextArea::ApplyOwnSetting(const QString& name, const Value& value) {
    // Kept for their values only: Qt's text edit already behaves as they ask.
    static const QSet<QString> kept = {QStringLiteral("Format"),
                                       QStringLiteral("ValidationMask"),
                                       QStringLiteral("Multiline"),
                                       QStringLiteral("UnicodeMode"),
                                       QStringLiteral("MaximumCharactersAllowed"),
                                       QStringLiteral("LineHeight"),
                                       QStringLiteral("Transparent"),
                                       QStringLiteral("TextAlignment")};
    if (name == QLatin1String("Text")) {
        SetText(value.toString());
    } else if (name == QLatin1String("HasBorder")) {
        setFrameShape(value.toBool() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (name == QLatin1String("ReadOnly")) {
        setReadOnly(value.toBool());
    } else if (name == QLatin1String("AllowTabs")) {
        mAllowTabs = value.toBool();
        setTabChangesFocus(!mAllowTabs);
    } else if (name == QLatin1String("HideSelection")) {
        SetHideSelection(value.toBool());
    } else if (name == QLatin1String("AllowSpellChecking")) {
        SetSpellChecking(value.toBool());
    } else if (name == QLatin1String("AllowStyledText")) {
        setAcceptRichText(value.toBool());
    } else if (name == QLatin1String("HasVerticalScrollbar")) {
        setVerticalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (name == QLatin1String("HasHorizontalScrollbar")) {
        setHorizontalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
        setLineWrapMode(value.toBool() ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    } else if (name == QLatin1String("AllowFocusRing")) {
        setAttribute(Qt::WA_MacShowFocusRect, value.toBool());
    } else if (name == QLatin1String("LineSpacing")) {
        const double spacing = value.toDouble();
        if (spacing > 0 && spacing != 1.0) {
            QTextBlockFormat format;
            format.setLineHeight(spacing * 100, QTextBlockFormat::ProportionalHeight);
            QTextCursor cursor(document());
            cursor.select(QTextCursor::Document);
            cursor.mergeBlockFormat(format);
        }
    } else {
        return kept.contains(name);
    }
    return true;
}
