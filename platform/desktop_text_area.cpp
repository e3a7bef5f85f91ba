#include "platform/desktop_text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/spell_checker.h"

namespace {

// Suggestions offered at the top of the context menu.
constexpr int kMaxSuggestions = 5;

// Text read on either side of the lines on show, so that a word cut by the edge of the view
// is still checked whole. A word that runs on past this is checked by the part read, which is
// longer than any word a dictionary holds, as is the whole.
constexpr int kWordReach = 100;

// The spell-check mark: a red wave under the word, from x0 to x1 on the line at `y`.
void DrawMark(QPainter& painter, qreal x0, qreal x1, qreal y) {
    constexpr qreal kHalfPeriod = 2.0;
    constexpr qreal kAmplitude = 1.5;
    QPainterPath wave(QPointF(x0, y));
    bool up = true;
    for (qreal x = x0; x < x1; x += kHalfPeriod) {
        const qreal next = qMin(x + kHalfPeriod, x1);
        wave.quadTo((x + next) / 2, y + (up ? -kAmplitude : kAmplitude) * 2, next, y);
        up = !up;
    }
    painter.drawPath(wave);
}

}  // namespace

DesktopTextArea::DesktopTextArea(QWidget* parent) : QTextEdit(parent), DesktopControl(this) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->installEventFilter(this);
    // Each paragraph keeps its shaped text once laid out. Qt otherwise drops it, and the
    // first paint and the cursor's place after a change shape a long paragraph once more.
    QTextDocument* doc = document();
    connect(doc, &QTextDocument::contentsChange, this, [this, doc](int from, int, int added) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + added;
             b = b.next())
            b.layout()->setCacheEnabled(true);
        if (!mSettingUp) mTextChanged = true;
        // Once the change is laid out, the scroll bar may have to go.
        if (!mFitPending && verticalScrollBar()->isVisible()) {
            mFitPending = true;
            // Skipped when a change of the program's own has fitted the bar already.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (mFitPending) FitScrollBar();
                },
                Qt::QueuedConnection);
        }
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
    // out, so it is laid out once. The count of characters is only a guess (narrow letters,
    // emoji sequences); FitScrollBar puts a wrong one right.
    const QFontMetrics metrics(font());
    const qsizetype fits = qsizetype(viewport()->width() / qMax(1, metrics.averageCharWidth())) *
                           (viewport()->height() / qMax(1, metrics.lineSpacing()) + 1);
    const bool early = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && characters > fits;
    if (early) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    change();
    if (!early) return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FitScrollBar();
}

void DesktopTextArea::FitScrollBar() {
    mFitPending = false;
    // Qt keeps the scroll bar for as long as the text overflows the narrower width the bar
    // leaves, even where the text would fit the whole width without it: after an undo or a
    // deletion, or a text laid out with the bar from the start. A text short enough to be
    // laid out again at little cost is tried without the bar, and Qt puts the bar back only
    // if the text needs it. Blocks are laid out from the top, so for a long text this stops
    // after a few screens.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || verticalScrollBar()->isHidden())
        return;
    const QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (layout->blockBoundingRect(block).bottom() > 3 * viewport()->height()) return;
    }
    // Where the bar comes back, the view stays where it was.
    const int scrolled = verticalScrollBar()->value();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setValue(scrolled);
}

void DesktopTextArea::SetTextColor(const QColor& color) {
    const QScopedValueRollback settingUp(mSettingUp, true);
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

void DesktopTextArea::focusInEvent(QFocusEvent* event) {
    mPopupHasFocus = false;
    ApplySelectionColours();
    QTextEdit::focusInEvent(event);
}

void DesktopTextArea::focusOutEvent(QFocusEvent* event) {
    // A menu (the area's own, or the menu bar's Edit menu) has the focus only while it is
    // open, and acts on the selection: it stays on show meanwhile.
    mPopupHasFocus = event->reason() == Qt::PopupFocusReason;
    ApplySelectionColours();
    QTextEdit::focusOutEvent(event);
}

void DesktopTextArea::SetHideSelection(bool hide) {
    mHideSelection = hide;
    ApplySelectionColours();
}

void DesktopTextArea::ApplySelectionColours() {
    const bool hidden = mHideSelection && !mPopupHasFocus;
    if (hidden == mSelectionHidden) return;
    mSelectionHidden = hidden;
    // The text control draws the selection of an area without the focus in the inactive
    // colours. With no brush for either, it fills nothing and leaves the text its own colour,
    // so the selection is kept but not shown until the area has the focus again.
    QPalette colours = palette();
    if (hidden) {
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
    if (on == mSpellChecking) return;
    mSpellChecking = on;
    viewport()->update();
}

void DesktopTextArea::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    // The marks are worked out from the lines just drawn, at every paint: they always match
    // the text on show, whatever changed it, and nothing is stored that could go stale.
    if (mSpellChecking && mTextChanged) DrawSpellMarks(event->rect());
}

QList<DesktopTextArea::ShownWord> DesktopTextArea::WordsOnShow(const QRect& band) const {
    QList<ShownWord> words;
    const QTextDocument* doc = document();
    const qreal top = band.top() + verticalScrollBar()->value();
    const qreal bottom = band.bottom() + 1 + verticalScrollBar()->value();
    const auto lineBottom = [](const QTextLayout* layout, int line) {
        const QTextLine l = layout->lineAt(line);
        return layout->position().y() + l.y() + l.height();
    };
    // The first block reaching into the band. The paint that has just run laid out every
    // block down to the band's bottom; blocks below it may not be laid out yet.
    int low = 0;
    int high = doc->blockCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        const QTextLayout* layout = doc->findBlockByNumber(middle).layout();
        const int lines = layout->lineCount();
        if (lines > 0 && lineBottom(layout, lines - 1) <= top)
            low = middle + 1;
        else
            high = middle;
    }
    for (QTextBlock block = doc->findBlockByNumber(low); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int lines = layout->lineCount();
        if (lines == 0 || layout->position().y() >= bottom) break;
        // Its lines in the band: the first that ends below the band's top, and on.
        int first = 0;
        for (int count = lines; count > 0;) {
            const int half = count / 2;
            if (lineBottom(layout, first + half) <= top) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        if (first == lines) continue;
        int last = first;
        while (last + 1 < lines && layout->position().y() + layout->lineAt(last + 1).y() < bottom) {
            ++last;
        }
        const int from = layout->lineAt(first).textStart();
        const QTextLine end = layout->lineAt(last);
        const int to = end.textStart() + end.textLength();
        // The text of those lines, and enough on either side to hold the words they cut.
        const int textEnd = block.length() - 1;
        const int readFrom = qMax(0, from - kWordReach);
        const int readTo = qMin(textEnd, to + kWordReach);
        QTextCursor reader(block);
        reader.setPosition(block.position() + readFrom);
        reader.setPosition(block.position() + readTo, QTextCursor::KeepAnchor);
        const QString text = reader.selectedText();
        for (const SpellChecker::Span& span :
             SpellChecker::Words(text, from - readFrom, to - readFrom)) {
            words.append({block, first, last, readFrom + span.start, span.length,
                          text.mid(span.start, span.length)});
        }
    }
    return words;
}

void DesktopTextArea::DrawSpellMarks(const QRect& exposed) {
    const QList<ShownWord> words = WordsOnShow(exposed);
    if (words.isEmpty()) return;
    SpellChecker& checker = SpellChecker::Shared();
    if (!checker.IsLoaded()) {
        // Read on a worker; the area is drawn again, with its marks, once it is in.
        connect(&checker, &SpellChecker::Loaded, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
        checker.LoadInBackground();
        return;
    }
    QPainter painter(viewport());
    painter.setClipRect(exposed);
    painter.translate(0, -verticalScrollBar()->value());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1.0));
    for (const ShownWord& word : words) {
        if (checker.IsCorrect(word.text)) continue;
        const QTextLayout* layout = word.block.layout();
        const int wordEnd = word.start + word.length;
        for (int i = word.firstLine; i <= word.lastLine; ++i) {
            const QTextLine line = layout->lineAt(i);
            const int lineEnd = line.textStart() + line.textLength();
            if (wordEnd <= line.textStart() || word.start >= lineEnd) continue;
            const qreal x0 = line.cursorToX(qMax(word.start, line.textStart()));
            const qreal x1 = line.cursorToX(qMin(wordEnd, lineEnd));
            const QPointF at = layout->position() + QPointF(0, line.y() + line.ascent());
            DrawMark(painter, at.x() + qMin(x0, x1), at.x() + qMax(x0, x1),
                     at.y() + qMax<qreal>(1.5, line.descent() / 2));
        }
    }
}

void DesktopTextArea::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QMenu* menu = createStandardContextMenu(event->pos() + scrolled);
    if (!menu) return;
    if (mSpellChecking && mTextChanged && !isReadOnly()) AddSuggestions(menu, event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int DesktopTextArea::CharacterAt(const QPoint& at) const {
    const QPointF point = at + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0) return -1;
    const QTextBlock block = document()->findBlock(position);
    const QTextLayout* layout = block.layout();
    const QPointF inLayout = point - layout->position();
    // The hit is the character boundary nearest the point: the character is on one side.
    for (const int offset : {position - block.position() - 1, position - block.position()}) {
        if (offset < 0 || offset >= block.length() - 1) continue;
        const QTextLine line = layout->lineForTextPosition(offset);
        if (!line.isValid() || inLayout.y() < line.y() || inLayout.y() >= line.y() + line.height())
            continue;
        const qreal x0 = line.cursorToX(offset);
        const qreal x1 = line.cursorToX(offset + 1);
        if (inLayout.x() >= qMin(x0, x1) && inLayout.x() < qMax(x0, x1))
            return block.position() + offset;
    }
    return -1;
}

void DesktopTextArea::AddSuggestions(QMenu* menu, const QPoint& at) {
    SpellChecker& checker = SpellChecker::Shared();
    // Until the dictionary is in, nothing is marked and nothing is offered.
    if (!checker.IsLoaded()) return;
    const int position = CharacterAt(at);
    if (position < 0) return;
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const int offset = position - block.position();
    for (const SpellChecker::Span& span : SpellChecker::Words(text, offset, offset + 1)) {
        if (offset < span.start || offset >= span.start + span.length) continue;
        const QString word = text.mid(span.start, span.length);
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
    const QScopedValueRollback settingUp(mSettingUp, true);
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
        mTextChanged = false;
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
