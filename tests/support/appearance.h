// The light and dark appearances a test runs in, and how well a rendered text stands out from
// what is drawn behind it.
#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPalette>
#include <QRect>
#include <QStringList>

class QFont;
class QImage;
class QWidget;

enum class Appearance {
    Light,
    // A dark application palette; the style's standard palette stays light.
    Dark,
    // As under Qt's GTK theme with a dark GTK theme: the style's standard palette is the
    // desktop's dark one as well.
    DarkStandardPalette,
};
Q_DECLARE_METATYPE(Appearance)

QPalette DarkPalette();

// Each appearance with the name of its data row.
QList<QPair<QString, Appearance>> Appearances();
// Data rows, one per appearance, in the column "appearance".
void AppearanceRows();
// Switches the running application to the appearance.
void SwitchTo(Appearance appearance);
// Back to the light appearance with the style the run started with.
void RestoreAppearance();

// Contrast ratio of two opaque colours, from 1:1 to 21:1 (the WCAG formula).
double ContrastRatio(const QColor& a, const QColor& b);

// How well the text in `region` of a rendered image stands out: the background is the
// region's most common colour, the text its pixel of the highest contrast against it (the
// core of a glyph's stroke).
struct Contrast {
    QColor background, text;
    double ratio = 1;
};
Contrast MeasureText(const QImage& image, const QRect& region);

// Where a control draws its text, in its own coordinates: inside frames and borders, beside a
// check box's box, left of a popup's arrow.
QRect TextRegion(QWidget* widget);

// Renders `area` and lists each of `controls` (inside it) whose text reaches less than 4.5:1
// against what is drawn behind it, as "name: #text on #background is r:1".
QStringList Unreadable(QWidget* area, const QList<QWidget*>& controls);
// Fails the running test, naming each unreadable text.
#define VERIFY_READABLE(area, controls)                                                    \
    do {                                                                                   \
        const QStringList unreadable = Unreadable(area, controls);                         \
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; ")))); \
    } while (false)

// The columns from the first to the last that hold ink: pixels that differ from the most common
// colour around them by 1.5:1 or more.
struct InkSpan {
    int left = 0, right = -1;
    int Width() const { return right - left + 1; }
    int Centre() const { return (left + right + 1) / 2; }
};
InkSpan Ink(const QImage& image, const QRect& region);
// The ink of `text` drawn whole in `font`, black on white.
InkSpan Ink(const QString& text, const QFont& font);
