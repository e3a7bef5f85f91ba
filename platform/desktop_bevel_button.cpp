#include "platform/desktop_bevel_button.h"

#include <QSet>

DesktopBevelButton::DesktopBevelButton(QWidget* parent)
    : QPushButton(parent), DesktopControl(this) {
    connect(this, &QPushButton::clicked, this, [this] { Pressed.Raise(*this); });
}

bool DesktopBevelButton::ApplyOwnSetting(const QString& name, const Value& value) {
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
