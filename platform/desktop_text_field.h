// A one-line text field with a hint that is never part of its text.
#pragma once

#include <QLineEdit>

#include "platform/desktop_control.h"

class DesktopTextField : public QLineEdit, public DesktopControl {
    Q_OBJECT
  public:
    explicit DesktopTextField(QWidget* parent = nullptr);
    QString ClassName() const override { return QStringLiteral("DesktopTextField"); }

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
    QString Hint() const { return placeholderText(); }

    // The hint follows a text colour set in code, dimmed but still easy to read.
    void SetTextColor(const QColor& color) override;

  protected:
    bool ApplyOwnSetting(const QString& name, const Value& value) override;
};
