#include "platform/desktop_text_field.h"

#include <QSet>
#include <limits>

DesktopTextField::DesktopTextField(QWidget* parent) : QLineEdit(parent), DesktopControl(this) {}

void DesktopTextField::SetTextColor(const QColor& color) {
    DesktopControl::SetTextColor(color);
    // The platform's hint is the text colour at half strength, which on a white field falls
    // short of a readable contrast (4:1); at 60% black on white it is 5.7:1.
    QColor hint = color;
    hint.setAlphaF(0.6f);
    SetPaletteColor({QPalette::PlaceholderText}, hint);
}

bool DesktopTextField::ApplyOwnSetting(const QString& name, const Value& value) {
    // Kept for their values only: Qt's line edit already behaves as they ask.
    static const QSet<QString> kept = {
        QStringLiteral("Format"), QStringLiteral("ValidationMask"), QStringLiteral("AllowTabs"),
        QStringLiteral("AllowSpellChecking"), QStringLiteral("Transparent")};
    if (name == QLatin1String("Text")) {
        setText(value.toString());
    } else if (name == QLatin1String("Hint")) {
        setPlaceholderText(value.toString());
    } else if (name == QLatin1String("HasBorder")) {
        setFrame(value.toBool());
    } else if (name == QLatin1String("Password")) {
        setEchoMode(value.toBool() ? QLineEdit::Password : QLineEdit::Normal);
    } else if (name == QLatin1String("ReadOnly")) {
        setReadOnly(value.toBool());
    } else if (name == QLatin1String("MaximumCharactersAllowed")) {
        // 0 means no limit. Qt's own default of 32767 would silently cut a long paste short.
        const qint64 limit = value.toLongLong();
        setMaxLength(limit > 0 && limit < std::numeric_limits<int>::max()
                         ? static_cast<int>(limit)
                         : std::numeric_limits<int>::max());
    } else if (name == QLatin1String("AllowFocusRing")) {
        setAttribute(Qt::WA_MacShowFocusRect, value.toBool());
    } else if (name == QLatin1String("TextAlignment")) {
        const qint64 a = value.toLongLong();
        setAlignment(Qt::AlignVCenter | (a == 2   ? Qt::AlignHCenter
                                         : a == 3 ? Qt::AlignRight
                                                  : Qt::AlignLeft));
    } else {
        return kept.contains(name);
    }
    return true;
}
