#include "platform/desktop_text_area.h"

#include <QMouseEvent>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

DesktopTextArea::DesktopTextArea(QWidget* parent) : QTextEdit(parent), DesktopControl(this) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->installEventFilter(this);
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

void DesktopTextArea::SetText(const QString& value) { setPlainText(value); }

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

bool DesktopTextArea::ApplyOwnSetting(const QString& name, const Value& value) {
    // Kept for their values only: Qt's text edit already behaves as they ask.
    static const QSet<QString> kept = {QStringLiteral("Format"),
                                       QStringLiteral("ValidationMask"),
                                       QStringLiteral("Multiline"),
                                       QStringLiteral("UnicodeMode"),
                                       QStringLiteral("AllowSpellChecking"),
                                       QStringLiteral("MaximumCharactersAllowed"),
                                       QStringLiteral("LineHeight"),
                                       QStringLiteral("Transparent"),
                                       QStringLiteral("TextAlignment"),
                                       QStringLiteral("HideSelection")};
    if (name == QLatin1String("Text")) {
        SetText(value.toString());
    } else if (name == QLatin1String("HasBorder")) {
        setFrameShape(value.toBool() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (name == QLatin1String("ReadOnly")) {
        setReadOnly(value.toBool());
    } else if (name == QLatin1String("AllowTabs")) {
        setTabChangesFocus(!value.toBool());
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
