// What every control shares: a name in its window, a fixed place, a font, colours set in code
// that stay the same in the light and the dark appearance, and the shared designer settings.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <initializer_list>

#include "platform/design_object.h"

class QWidget;

class DesktopControl : public DesignObject {
  public:
    // Colours set in code; each stays as given in both appearances.
    virtual void SetTextColor(const QColor& color);
    virtual void SetBackgroundColor(const QColor& color);
    QColor TextColor() const { return mTextColor; }
    QColor BackgroundColor() const { return mBackgroundColor; }

    QWidget* Widget() const { return mWidget; }
    bool Enabled() const;
    void SetEnabled(bool enabled);

  protected:
    explicit DesktopControl(QWidget* widget) : mWidget(widget) {}

    bool ApplySetting(const QString& name, const Value& value) final;
    // The control's own settings; false for a name the control does not know.
    virtual bool ApplyOwnSetting(const QString& name, const Value& value) = 0;
    // The settings a control kind lacks (a custom-drawn button has no Transparent, say).
    virtual bool HasSharedSetting(const QString& name) const;

    void EndSettings() override;

    // Sets colour roles in every colour group, so the system appearance cannot change them.
    void SetPaletteColor(std::initializer_list<int> roles, const QColor& color);

  private:
    void ApplyFont(const QString& name, const Value& value);

    QWidget* mWidget;
    QRect mGeometry;
    QFont mFont;
    bool mFontPending = false;
    QColor mTextColor;
    QColor mBackgroundColor;
};
