// An object that takes designer settings by name, as one batch, right after it is made.
#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

#include "platform/value.h"

class DesignObject {
  public:
    virtual ~DesignObject() = default;

    // The class name used in error texts and by the checked cast.
    virtual QString ClassName() const = 0;

    // Applies one setting; a name the class does not know raises KeyNotFoundException, so a
    // typo in a settings list fails loudly instead of being ignored.
    void SetSetting(const QString& name, const Value& value);
    // The value last applied under the name (invalid when never set).
    Value Setting(const QString& name) const { return mSettings.value(name); }

  protected:
    // Returns false for a name the class does not know.
    virtual bool ApplySetting(const QString& name, const Value& value) = 0;
    // Runs once after a batch of settings, so work that several settings share (a font, a
    // size) is done once instead of after each of them.
    virtual void EndSettings() {}
    bool InSettingsBatch() const { return mInBatch; }

  private:
    friend void _SetProperties(DesignObject* object,
                               std::initializer_list<std::pair<const char*, Value>> settings);
    QHash<QString, Value> mSettings;
    bool mInBatch = false;
};

using DesignerSettings = std::initializer_list<std::pair<const char*, Value>>;

// Applies a designer-settings list in its order.
void _SetProperties(DesignObject* object, DesignerSettings settings);
