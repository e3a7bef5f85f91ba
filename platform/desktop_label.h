// A one-line caption or status text, always shown as plain text.
#pragma once

#include <QLabel>

#include "platform/desktop_control.h"

class DesktopLabel : public QLabel, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopLabel(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopLabel"); }

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
};
