#include "app/file_type_group.h"

#include <memory>

namespace FileTypeGroup1 {
namespace {
std::unique_ptr<FileType> pText;
std::vector<FileType*> pAllFileTypes;
}  // namespace

FileType* Text() { return pText.get(); }

const std::vector<FileType*>& AllFileTypes() { return pAllFileTypes; }

void _Initialize() {
    pText = std::make_unique<FileType>();
    pText->Name = QStringLiteral("text/txt");
    pText->Extensions = QStringLiteral(".txt;;.text");
    pText->_MacType(QStringLiteral("TEXT"));
    pText->_MacCreator(QString());
    pText->MIMEType = QString();
    pText->Imported = true;
    pText->ConformsTo = QStringLiteral("public.data, public.content");
    pText->UTI = QStringLiteral("public.text");
    pAllFileTypes.push_back(pText.get());
    // The first conversion to text registers the type.
    Text()->ToString();
}

}  // namespace FileTypeGroup1
