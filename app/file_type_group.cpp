#include "app/file_type_group.h"

namespace FileTypeGroup1 {
namespace {
// Shared with the list: a later _Initialize replaces pText, but a type already listed stays
// valid for whoever reads the list.
std::shared_ptr<FileType> pText;
std::vector<std::shared_ptr<FileType>> pAllFileTypes;
}  // namespace

FileType* Text() { return pText.get(); }

const std::vector<std::shared_ptr<FileType>>& AllFileTypes() { return pAllFileTypes; }

void _Initialize() {
    pText = std::make_shared<FileType>();
    pText->Name = QStringLiteral("text/txt");
    pText->Extensions = QStringLiteral(".txt;;.text");
    pText->_MacType(QStringLiteral("TEXT"));
    pText->_MacCreator(QString());
    pText->MIMEType = QString();
    pText->Imported = true;
    pText->ConformsTo = QStringLiteral("public.data, public.content");
    pText->UTI = QStringLiteral("public.text");
    pAllFileTypes.push_back(pText);
    // The first conversion to text registers the type.
    Text()->ToString();
}

}  // namespace FileTypeGroup1
