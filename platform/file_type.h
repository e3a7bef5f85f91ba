// File types and the registry through which a file dialog's filter names a type.
#pragma once

#include <QString>
#include <QStringList>

class FileType {
  public:
    QString Name;
    QString Extensions;  // separated by semicolons, ".txt;;.text"
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;

    QString MacType() const { return mMacType; }
    QString MacCreator() const { return mMacCreator; }
    void _MacType(const QString& code) { mMacType = code; }
    void _MacCreator(const QString& code) { mMacCreator = code; }

    // The type's name; the first conversion registers the type with the registry.
    QString ToString();
    bool IsRegistered() const { return mRegistered; }

    // The extensions without the dots and without empty entries.
    QStringList ExtensionList() const;

  private:
    QString mMacType;
    QString mMacCreator;
    bool mRegistered = false;
};

namespace FileTypeRegistry {
void Register(const FileType& type);
// How many times a type of this name was registered.
int RegistrationCount(const QString& name);
// The Qt dialog filter for a registered type, "text/txt (*.txt *.text)"; all files otherwise.
QString DialogFilter(const QString& name);
}  // namespace FileTypeRegistry
