// Finding the service's API key in the text of the key file "Groq Key.txt".
#pragma once

#include <QString>

namespace ApiKey {

inline constexpr const char* kKeyFileName = "Groq Key.txt";
// The service's keys begin with this when the settings name no other prefix.
inline constexpr const char* kDefaultKeyPrefix = "gsk_";

// The prefix from the settings file.
QString KeyPrefix();

// The first line that looks like a key, trimmed: it begins with the prefix (letter case
// ignored) or has 25 or more characters. Empty when no line qualifies.
QString KeyFromFileText(const QString& text, const QString& prefix);

}  // namespace ApiKey
