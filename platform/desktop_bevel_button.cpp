/*
 * Adapts a QPushButton to the designer settings shared through DesktopControl: the constructor
 * forwards Qt's clicked signal to the Pressed event, and ApplyOwnSetting applies the caption and
 * default flag while accepting a fixed list of other names without acting on them. After a
 * settings batch ends, and whenever the font or style changes, FitCaption rebuilds the designed
 * rectangle from the stored Left, Top, Width and Height settings. It then widens that rectangle
 * about its centre if the caption's size hint needs more room.
 */
#include "platform/desktop_bevel_button.h"

#include <QEvent>
#include <QSet>

DesktopBevelButton::DesktopBevelButton(QWidget* parent)
    : QPushButton(parent), DesktopControl(this) {
    connect(this, &QPushButton::clicked, this, [this] { Pressed.Raise(*this); });
}

// False hands the name back to DesktopControl, which then accepts it only if it is on its own list
// of ignored shared settings.
bool DesktopBevelButton::ApplyOwnSetting(const QString& name, const Value& value) {
    // Names accepted but not applied: style, icon, colour and value settings change nothing on
    // this button.
    static const QSet<QString> kept = {QStringLiteral("BevelStyle"),
                                       QStringLiteral("ButtonStyle"),
                                       QStringLiteral("CaptionAlignment"),
                                       QStringLiteral("CaptionDelta"),
                                       QStringLiteral("CaptionPosition"),
                                       QStringLiteral("IconAlignment"),
                                       QStringLiteral("IconDeltaX"),
                                       QStringLiteral("IconDeltaY"),
                                       QStringLiteral("MenuStyle"),
                                       QStringLiteral("HasBackgroundColor"),
                                       QStringLiteral("BackgroundColor"),
                                       QStringLiteral("TextColor"),
                                       QStringLiteral("Value"),
                                       QStringLiteral("Transparent")};
    if (name == QLatin1String("Caption")) {
        setText(value.toString());
    } else if (name == QLatin1String("Default")) {
        setDefault(value.toBool());
    } else {
        return kept.contains(name);
    }
    return true;
}

void DesktopBevelButton::EndSettings() {
    // The base call applies any pending font first, so FitCaption measures the caption in the
    // final font.
    DesktopControl::EndSettings();
    FitCaption();
}

void DesktopBevelButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The desktop's font may be larger than the one the window was designed with.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitCaption();
}

void DesktopBevelButton::FitCaption() {
    const Value width = Setting(QStringLiteral("Width"));
    // Without a Width setting there is no designed rectangle to fit against, so the geometry is
    // left alone.
    if (!width.isValid()) return;
    const QRect designed(Setting(QStringLiteral("Left")).toInt(),
                         Setting(QStringLiteral("Top")).toInt(), width.toInt(),
                         Setting(QStringLiteral("Height")).toInt());
    QRect fitted = designed;
    const int needed = sizeHint().width();
    if (needed > designed.width()) {
        fitted.setWidth(needed);
        // Half the extra width goes to each side, e.g. left 20, width 80, needed 100 gives left
        // 10, width 100 with the same centre; for an odd extra, integer division puts the spare
        // pixel on the right.
        fitted.moveLeft(designed.left() - (needed - designed.width()) / 2);
    }
    // Set even when nothing grew, so a caption that fits again returns the button to its designed
    // rectangle.
    setGeometry(fitted);
}
