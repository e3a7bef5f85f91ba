/*
 * Maps the designer's label settings onto a QLabel: text, wrapping, mouse selection, background
 * and horizontal alignment.
 */
#include "platform/desktop_label.h"

DesktopLabel::DesktopLabel(QWidget* parent) : QLabel(parent), DesktopControl(this) {
    // Outside text (error messages, titles) reaches labels: never read it as markup.
    setTextFormat(Qt::PlainText);
    // The label fills its own background by default, covering what lies behind it, until
    // Transparent is set true.
    setAutoFillBackground(true);
}

bool DesktopLabel::ApplyOwnSetting(const QString& name, const Value& value) {
    if (name == QLatin1String("Text")) {
        setText(value.toString());
    } else if (name == QLatin1String("Multiline")) {
        setWordWrap(value.toBool());
    } else if (name == QLatin1String("Selectable")) {
        setTextInteractionFlags(value.toBool() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    } else if (name == QLatin1String("Transparent")) {
        setAutoFillBackground(!value.toBool());
    } else if (name == QLatin1String("TextAlignment")) {
        // 2 centres and 3 right-aligns; every other value, 0 included, aligns left, and the text
        // is always centred vertically.
        const qint64 a = value.toLongLong();
        setAlignment(Qt::AlignVCenter | (a == 2   ? Qt::AlignHCenter
                                         : a == 3 ? Qt::AlignRight
                                                  : Qt::AlignLeft));
    } else {
        return false;
    }
    return true;
}
