// The program's file types: plain text, offered by the save dialog.
#pragma once

#include <vector>

#include "platform/file_type.h"

namespace FileTypeGroup1 {
// The plain-text type; nullptr until _Initialize has run.
FileType* Text();
// Makes the plain-text type, lists it and registers it; start-up calls it once.
void _Initialize();
const std::vector<FileType*>& AllFileTypes();
}  // namespace FileTypeGroup1
