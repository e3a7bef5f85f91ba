/*
 * Applies designer settings one by one, storing each accepted value. A list of settings is wrapped
 * in a batch that ends with EndSettings, also when a setting throws.
 */
#include "platform/design_object.h"

#include "platform/exceptions.h"

void DesignObject::SetSetting(const QString& name, const Value& value) {
    if (!ApplySetting(name, value)) {
        throw KeyNotFoundException(
            QStringLiteral("%1 has no setting named \"%2\"").arg(ClassName(), name));
    }
    // Only accepted values are stored, so Setting never holds a rejected name.
    mSettings.insert(name, value);
}

void _SetProperties(DesignObject* object, DesignerSettings settings) {
    if (!object) throw NilObjectException(QStringLiteral("No object to apply settings to"));
    object->mInBatch = true;
    try {
        for (const auto& [name, value] : settings) {
            object->SetSetting(QString::fromLatin1(name), value);
        }
    } catch (...) {
        // The settings before the failing one stay applied.
        object->mInBatch = false;
        object->EndSettings();
        throw;
    }
    object->mInBatch = false;
    object->EndSettings();
}
