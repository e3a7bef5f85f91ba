/*
 * Shows a resource picture, scaled to fit, in a QLabel and raises Pressed on a left click released
 * inside it. LoadPicture turns a picture name into a resource path and throws when nothing loads.
 */
#include "platform/desktop_image_viewer.h"

#include <QMouseEvent>

#include "platform/exceptions.h"

QPixmap LoadPicture(const QString& name) {
    QPixmap picture(QStringLiteral(":/pictures/%1.png").arg(name));
    if (picture.isNull())
        throw NilObjectException(QStringLiteral("No picture named \"%1\"").arg(name));
    return picture;
}

DesktopImageViewer::DesktopImageViewer(QWidget* parent) : QLabel(parent), DesktopControl(this) {
    setAlignment(Qt::AlignCenter);
}

void DesktopImageViewer::SetImage(const QPixmap& picture) {
    // An empty widget size keeps the picture's own size; otherwise it fits inside the widget
    // keeping its proportions, so a 200x100 picture in a 50x50 viewer becomes 50x25.
    setPixmap(picture.scaled(size().isEmpty() ? picture.size() : size(), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation));
}

void DesktopImageViewer::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release still inside the widget counts, so dragging off before letting go does not
    // press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Pressed.Raise(*this);
    }
    QLabel::mouseReleaseEvent(event);
}

bool DesktopImageViewer::ApplyOwnSetting(const QString& name, const Value& value) {
    if (name == QLatin1String("Image")) {
        SetImage(LoadPicture(value.toString()));
    } else if (name == QLatin1String("DisplayMode") || name == QLatin1String("Transparent")) {
        // The picture is always scaled to fit, keeping its proportions.
    } else {
        return false;
    }
    return true;
}
