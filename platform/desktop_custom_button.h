// A push button drawn by the program: fill, border and caption colours per state, rounded
// corners, a Pressed event; it keeps its colours in the dark appearance.
#pragma once

#include <QAbstractButton>
#include <QColor>

#include "platform/desktop_control.h"
#include "platform/event.h"

class DesktopCustomButton : public QAbstractButton, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopCustomButton(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopCustomButton"); }

    QString Caption() const { return text(); }

    // Raised when an enabled button is clicked.
    Event<void(DesktopCustomButton&)> Pressed;

    // The colours the button draws with in its present state.
    QColor CurrentFillColor() const;
    QColor CurrentBorderColor() const;
    QColor CurrentCaptionColor() const;

    QSize sizeHint() const override;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
    bool HasSharedSetting(const QString& name) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QColor Color(const char* setting, const QColor& fallback) const;
    bool mHovered = false;
};
