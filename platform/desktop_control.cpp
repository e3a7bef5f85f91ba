#include "platform/desktop_control.h"

#include <QApplication>
#include <QPalette>
#include <QSet>
#include <QWidget>

bool DesktopControl::Enabled() const { return mWidget->isEnabled(); }

void DesktopControl::SetEnabled(bool enabled) { mWidget->setEnabled(enabled); }

void DesktopControl::SetPaletteColor(std::initializer_list<int> roles, const QColor& color) {
    QPalette palette = mWidget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role : roles)
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), color);
    }
    mWidget->setPalette(palette);
}

void DesktopControl::SetTextColor(const QColor& color) {
    mTextColor = color;
    SetPaletteColor({QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color);
}

void DesktopControl::SetBackgroundColor(const QColor& color) {
    mBackgroundColor = color;
    SetPaletteColor({QPalette::Base, QPalette::Window}, color);
}

bool DesktopControl::HasSharedSetting(const QString&) const { return true; }

void DesktopControl::EndSettings() {
    if (mFontPending) {
        mFontPending = false;
        mWidget->setFont(mFont);
    }
}

void DesktopControl::ApplyFont(const QString& name, const Value& value) {
    // Font settings come five in a row: within a batch the font is set once, at its end.
    QFont& font = mFont;
    if (!mFontPending) font = mWidget->font();
    if (name == QLatin1String("FontName")) {
        const QString family = value.toString();
        // "System" is the platform's user-interface font.
        font.setFamily(family == QLatin1String("System") ? QApplication::font().family() : family);
    } else if (name == QLatin1String("FontSize")) {
        // The form is laid out in points of 1/72 inch on a 72-dpi grid, as on macOS: one
        // point is one pixel of the layout, so the size is given in pixels.
        const int size = qRound(value.toDouble());
        if (size > 0) font.setPixelSize(size);
    } else if (name == QLatin1String("Bold")) {
        font.setBold(value.toBool());
    } else if (name == QLatin1String("Italic")) {
        font.setItalic(value.toBool());
    } else if (name == QLatin1String("Underline")) {
        font.setUnderline(value.toBool());
    }
    mFontPending = true;
    if (!InSettingsBatch()) EndSettings();
}

bool DesktopControl::ApplySetting(const QString& name, const Value& value) {
    static const QSet<QString> fontSettings = {
        QStringLiteral("FontName"), QStringLiteral("FontSize"), QStringLiteral("Bold"),
        QStringLiteral("Italic"), QStringLiteral("Underline")};
    // Settings that every control takes but that change nothing on a fixed-size window
    // drawn by Qt (anchoring, control arrays, tab panels, the font unit).
    static const QSet<QString> kept = {
        QStringLiteral("Index"),        QStringLiteral("LockLeft"),
        QStringLiteral("LockTop"),      QStringLiteral("LockRight"),
        QStringLiteral("LockBottom"),   QStringLiteral("TabPanelIndex"),
        QStringLiteral("TabIndex"),     QStringLiteral("AllowAutoDeactivate"),
        QStringLiteral("FontUnit"),     QStringLiteral("Transparent"),
        QStringLiteral("TextAlignment")};

    if (HasSharedSetting(name)) {
        if (name == QLatin1String("Name")) {
            mWidget->setObjectName(value.toString());
            return true;
        }
        if (name == QLatin1String("Left") || name == QLatin1String("Top") ||
            name == QLatin1String("Width") || name == QLatin1String("Height")) {
            const int v = value.toInt();
            if (name == QLatin1String("Left")) mGeometry.moveLeft(v);
            if (name == QLatin1String("Top")) mGeometry.moveTop(v);
            if (name == QLatin1String("Width")) mGeometry.setWidth(v);
            if (name == QLatin1String("Height")) mGeometry.setHeight(v);
            mWidget->setGeometry(mGeometry);
            return true;
        }
        if (name == QLatin1String("TabStop")) {
            // Off: the control still takes the focus on a click, never from the Tab key.
            mWidget->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::ClickFocus);
            return true;
        }
        if (name == QLatin1String("Enabled")) {
            mWidget->setEnabled(value.toBool());
            return true;
        }
        if (name == QLatin1String("Visible")) {
            mWidget->setVisible(value.toBool());
            return true;
        }
        if (name == QLatin1String("Tooltip")) {
            mWidget->setToolTip(value.toString());
            return true;
        }
        if (fontSettings.contains(name)) {
            ApplyFont(name, value);
            return true;
        }
    }
    if (ApplyOwnSetting(name, value)) return true;
    return HasSharedSetting(name) && kept.contains(name);
}
