// The format rules of the two result blocks, on texts rather than on the panes, so the whole
// reply path can be measured without a window.
#pragma once

#include <QString>

namespace OutputValidation {

// Rules 1 to 10 on a TikTok block and a YouTube block; false with the first broken rule's
// sentence in reason, true with reason emptied.
bool ValidateBlocks(const QString& tiktok, const QString& youtube, QString& reason);

}  // namespace OutputValidation
