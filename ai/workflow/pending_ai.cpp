// Temporary definitions until the AI workflow lands.
#include "main_window/win_main.h"

QString winMain::LoadGroqApiKey() { return {}; }
void winMain::Groq_ResponseReceived(GroqAPI&, const QString&, JSONItem) {}
void winMain::Groq_ErrorReceived(GroqAPI&, const QString&, qint64, const QString&) {}
