// Renders the main window, filled with an example and its quick-build result, to a PNG.
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "app/file_type_group.h"
#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"

namespace {

// Nothing modal may open while rendering: messages go to the terminal instead.
class QuietServices : public DesktopServices {
  public:
    void ShowMessage(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    // No file dialog, no browser and no exit: these return empty or false, or do nothing.
    QString ChooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    bool OpenURL(const QString&) override { return false; }
    void Quit(int) override {}
};

// Only the description and keywords areas get the mouse-down step; any other area just receives
// the text.
void Type(winMain& window, DesktopTextArea* area, const QString& text) {
    // A click into the area clears its placeholder, as it does for the user.
    if (area == window.txtDescription()) window.txtDescription_MouseDown(*area, 0, 0);
    if (area == window.txtKeywords()) window.txtKeywords_MouseDown(*area, 0, 0);
    area->SetText(text);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Exactly one argument, the output path; misuse exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QuietServices services;
    // Installed before the window is created, so any message it shows goes to stderr.
    DesktopServices::Install(&services);
    FileTypeGroup1::_Initialize();

    winMain* window = winMain::Instance();
    window->txtTitle()->SetText(QStringLiteral("Harbour Lights at Dawn"));
    Type(*window, window->txtDescription(),
         QStringLiteral("A slow-build synthwave instrumental, filmed on a rooftop while the "
                        "first ferries cross the harbour."));
    Type(*window, window->txtKeywords(),
         QStringLiteral("sunrise drive, analog synths, city skyline"));
    window->txtGenres()->SetText(QStringLiteral("Synthwave, Chillwave"));
    window->txtMood()->SetText(QStringLiteral("Hopeful, hazy"));
    window->txtAudience()->SetText(QStringLiteral("Late-night coders"));
    window->txtCallToAction()->SetText(QStringLiteral("Pre-save the EP"));
    window->chkIncludeHooks()->SetValue(true);
    // The quick build fills the result fields before the window is grabbed.
    window->btnGenerateQuick()->click();

    // grab renders the window into a pixmap even though it was never shown.
    const QImage image = window->grab().toImage();
    const bool saved = image.save(QString::fromLocal8Bit(argv[1]), "PNG");
    delete window;
    // Uninstalled only after the window is gone, since the services object lives on main's stack.
    DesktopServices::Install(nullptr);
    // Exits with 1 when the PNG could not be written, after cleanup.
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
