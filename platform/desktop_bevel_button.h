// A plain push button with a caption and a Pressed event; it grows to show its whole caption.
#pragma once

#include <QPushButton>

#include "platform/desktop_control.h"
#include "platform/event.h"

class DesktopBevelButton : public QPushButton, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopBevelButton(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopBevelButton"); }

    QString Caption() const { return text(); }
    Event<void(DesktopBevelButton&)> Pressed;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
    void EndSettings() override;
    void changeEvent(QEvent* event) override;

  private:
    // Widens the button about its centre when the caption, in the font it has now, needs more
    // room than the designed width; back to the designed place when it fits.
    void FitCaption();
};
