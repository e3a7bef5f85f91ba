/*
 * Maps a QCheckBox onto the Caption, VisualState and Value settings, returning false for any other
 * name.
 */
#include "platform/desktop_check_box.h"

DesktopCheckBox::DesktopCheckBox(QWidget* parent) : QCheckBox(parent), DesktopControl(this) {}

bool DesktopCheckBox::ApplyOwnSetting(const QString& name, const ::Value& value) {
    if (name == QLatin1String("Caption")) {
        setText(value.toString());
    } else if (name == QLatin1String("VisualState")) {
        // Only state 2 makes the box tristate; any value other than 1 or 2 reads as unchecked.
        const qint64 state = value.toLongLong();
        setTristate(state == 2);
        setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (name == QLatin1String("Value")) {
        SetValue(value.toBool());
    } else {
        return false;
    }
    return true;
}
