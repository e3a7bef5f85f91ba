// Shows a picture loaded by name from the program's resources.
#pragma once

#include <QLabel>
#include <QPixmap>

#include "platform/desktop_control.h"
#include "platform/event.h"

// The picture of that name (":/pictures/<name>.png"); raises NilObjectException when missing.
QPixmap LoadPicture(const QString& name);

class DesktopImageViewer : public QLabel, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopImageViewer(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopImageViewer"); }

    void SetImage(const QPixmap& picture);
    bool HasImage() const { return !pixmap().isNull(); }

    // Raised when the picture is clicked.
    Event<void(DesktopImageViewer&)> Pressed;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
