// The program's one settings file: INI format in the user's configuration folder.
#pragma once

#include <QString>
#include <QVariant>

namespace Settings {

// Keys of the settings file.
inline constexpr const char* kServiceBaseURL = "Service/BaseURL";
inline constexpr const char* kServiceAPIKey = "Service/APIKey";
inline constexpr const char* kServiceKeyPrefix = "Service/KeyPrefix";
inline constexpr const char* kMakerWebSite = "About/WebSite";
inline constexpr const char* kMakerDonation = "About/Donation";

// The value stored under the key, or the default when the key is missing.
QVariant Read(const char* key, const QVariant& defaultValue = {});
QString ReadText(const char* key, const QString& defaultValue = {});
void Write(const char* key, const QVariant& value);
// Where the settings file lives (tests point XDG_CONFIG_HOME at a temporary folder).
QString FilePath();

}  // namespace Settings
