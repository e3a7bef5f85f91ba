// A check box with a caption; VisualState 0 is off, 1 on, 2 mixed.
#pragma once

#include <QCheckBox>

#include "platform/desktop_control.h"

class DesktopCheckBox : public QCheckBox, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopCheckBox(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopCheckBox"); }

    bool Value() const { return checkState() == Qt::Checked; }
    void SetValue(bool on) { setCheckState(on ? Qt::Checked : Qt::Unchecked); }

  protected:
    bool ApplyOwnSetting(const QString& name, const ::Value& value) override;
};
