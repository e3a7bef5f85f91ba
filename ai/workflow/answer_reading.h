// Reading one AI answer object: its hook and its two tag lists.
#pragma once

#include <QString>

#include "main_window/win_main.h"

namespace AnswerReading {

struct Answer {
    QString Hook;  // trimmed
    TagList TikTok;
    TagList YouTube;

    // The test for an answer worth writing into the panes.
    bool IsUsable() const { return !Hook.isEmpty() || !TikTok.isEmpty() || !YouTube.isEmpty(); }
};

// Reads "hook", then "tiktok", then "youtube" out of the payload. A payload the JSON reader
// rejects gives nothing; a malformed member ends the reading and what was read before stays.
Answer Read(const QString& payload);

}  // namespace AnswerReading
