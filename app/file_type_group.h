// The program's file types: plain text, offered by the save dialog.
#pragma once

#include <memory>
#include <vector>

#include "platform/file_type.h"

namespace FileTypeGroup1 {
// The plain-text type; nullptr until _Initialize has run.
FileType* Text();
// Makes the plain-text type, lists it and registers it; start-up calls it once.
void _Initialize();
// Every type the group has made; the list keeps each of them alive.
const std::vector<std::shared_ptr<FileType>>& AllFileTypes();
}  // namespace FileTypeGroup1
