#include "support/appearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

namespace {

// The style the run started with, taken before any test replaces it.
const QString& StartingStyle() {
    static const QString name = QApplication::style()->name();
    return name;
}

// A style whose standard palette is dark, as the GTK theme's is under a dark GTK theme.
class DarkStandardStyle : public QProxyStyle {
  public:
    DarkStandardStyle() : QProxyStyle(QStyleFactory::create(StartingStyle())) {}
    QPalette standardPalette() const override { return DarkPalette(); }
};

}  // namespace

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::PlaceholderText, QColor(0xEE, 0xEE, 0xEE, 0x80));
    return dark;
}

QList<QPair<QString, Appearance>> Appearances() {
    return {{QStringLiteral("light appearance"), Appearance::Light},
            {QStringLiteral("dark appearance"), Appearance::Dark},
            {QStringLiteral("dark with a dark standard palette"), Appearance::DarkStandardPalette}};
}

void AppearanceRows() {
    QTest::addColumn<Appearance>("appearance");
    for (const auto& [name, appearance] : Appearances()) {
        QTest::newRow(qPrintable(name)) << appearance;
    }
}

void SwitchTo(Appearance appearance) {
    StartingStyle();
    if (appearance == Appearance::DarkStandardPalette)
        QApplication::setStyle(new DarkStandardStyle);
    if (appearance != Appearance::Light) QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
}

void RestoreAppearance() {
    if (dynamic_cast<DarkStandardStyle*>(QApplication::style())) {
        QApplication::setStyle(StartingStyle());
    }
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

namespace {
QHash<QRgb, int> ColourCounts(const QImage& image, const QRect& region) {
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
    return counts;
}

QColor MostCommon(const QHash<QRgb, int>& counts) {
    QRgb common = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    return QColor::fromRgb(common);
}
}  // namespace

Contrast MeasureText(const QImage& image, const QRect& region) {
    const QHash<QRgb, int> counts = ColourCounts(image, region);
    Contrast result;
    result.background = MostCommon(counts);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor::fromRgb(it.key()), result.background);
        if (ratio > result.ratio) {
            result.ratio = ratio;
            result.text = QColor::fromRgb(it.key());
        }
    }
    return result;
}

QRect TextRegion(QWidget* widget) {
    QStyle* style = widget->style();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        const int skip = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return box->rect().adjusted(skip, 0, 0, 0);
    }
    if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.editable = false;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     popup);
    }
    if (auto* area = qobject_cast<QTextEdit*>(widget)) {
        return area->viewport()->geometry().adjusted(2, 2, -2, -2);
    }
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
        return widget->rect().adjusted(4, 4, -4, -4);
    }
    return widget->rect();
}

QStringList Unreadable(QWidget* area, const QList<QWidget*>& controls) {
    const QImage image = area->grab().toImage();
    QStringList failures;
    for (QWidget* control : controls) {
        const QRect region = TextRegion(control).translated(control->mapTo(area, QPoint()));
        const Contrast contrast = MeasureText(image, region);
        if (contrast.ratio < 4.5) {
            failures << QStringLiteral("%1: %2 on %3 is %4:1")
                            .arg(control->objectName(), contrast.text.name(),
                                 contrast.background.name())
                            .arg(contrast.ratio, 0, 'f', 2);
        }
    }
    return failures;
}

InkSpan Ink(const QImage& image, const QRect& region) {
    const QColor background = MostCommon(ColourCounts(image, region));
    InkSpan span{region.right() + 1, region.left() - 1};
    for (int x = region.left(); x <= region.right(); ++x) {
        for (int y = region.top(); y <= region.bottom(); ++y) {
            if (ContrastRatio(image.pixelColor(x, y), background) >= 1.5) {
                span.left = qMin(span.left, x);
                span.right = qMax(span.right, x);
                break;
            }
        }
    }
    return span;
}

InkSpan Ink(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return Ink(image, image.rect());
}
