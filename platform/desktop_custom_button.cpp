/*
 * Draws a button entirely in paintEvent, reading its fill, border, caption and corner settings
 * back through Setting() each time it paints. The Current*Color methods pick the colour for the
 * present state (disabled, pressed, hovered or resting), each falling back to a fixed or palette
 * colour when the setting is absent or not a valid colour. ApplyOwnSetting sets the caption and
 * focus policy and otherwise only schedules a repaint for a known name. HasSharedSetting keeps
 * three shared settings away from DesktopControl.
 */
#include "platform/desktop_custom_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

DesktopCustomButton::DesktopCustomButton(QWidget* parent)
    : QAbstractButton(parent), DesktopControl(this) {
    // Starts with no focus; AcceptFocus can later allow click focus, never focus from the Tab key.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { Pressed.Raise(*this); });
}

QSize DesktopCustomButton::sizeHint() const {
    // Caption size in the current font plus 8 pixels on each side and 4 above and below, e.g. a
    // 60x14 caption hints 76x22.
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(16, 8);
}

QColor DesktopCustomButton::Color(const char* setting, const QColor& fallback) const {
    const Value value = Setting(QString::fromLatin1(setting));
    // An absent setting, one not convertible to QColor, and an invalid colour all give the
    // fallback.
    return value.canConvert<QColor>() && value.value<QColor>().isValid() ? value.value<QColor>()
                                                                         : fallback;
}

QColor DesktopCustomButton::CurrentFillColor() const {
    // Disabled wins over every other state, with a light grey when DisabledButtonColor is not set.
    if (!isEnabled()) return Color("DisabledButtonColor", QColor(0xB0, 0xB0, 0xB0));
    // The resting colour, defaulting to the palette's button colour, is also the fallback for the
    // pressed and hover colours.
    const QColor rest = Color("ButtonColor", palette().button().color());
    // Pressed is checked before hover, so a held button under the mouse shows ButtonDownColor.
    if (isDown()) return Color("ButtonDownColor", rest);
    // The hover colour applies only when HasHoverColor is true; a missing setting reads as false.
    if (mHovered && Setting(QStringLiteral("HasHoverColor")).toBool()) {
        return Color("ButtonHoverColor", rest);
    }
    return rest;
}

QColor DesktopCustomButton::CurrentBorderColor() const {
    // Both states fall back to black, so a disabled border looks the same unless
    // DisabledBorderColor is set.
    return isEnabled() ? Color("BorderColor", Qt::black) : Color("DisabledBorderColor", Qt::black);
}

QColor DesktopCustomButton::CurrentCaptionColor() const {
    return isEnabled() ? Color("TextColor", Qt::black) : Color("DisabledTextColor", Qt::gray);
}

void DesktopCustomButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // ArcSize is the corner diameter, 8 when unset, and is halved below for the radius, so the
    // default gives 4-pixel corners.
    const double arc = Setting(QStringLiteral("ArcSize")).isValid()
                           ? Setting(QStringLiteral("ArcSize")).toDouble()
                           : 8.0;
    // The half-pixel inset puts the 1-pixel border on pixel centres, so the antialiased line is
    // not clipped at the widget edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, arc / 2, arc / 2);
    painter.fillPath(path, CurrentFillColor());
    // The border is drawn unless HasBorder is explicitly set false.
    if (Setting(QStringLiteral("HasBorder")).toBool() ||
        !Setting(QStringLiteral("HasBorder")).isValid()) {
        painter.setPen(QPen(CurrentBorderColor(), 1));
        painter.drawPath(path);
    }
    painter.setPen(CurrentCaptionColor());
    painter.setFont(font());
    // The caption is centred in the full widget rectangle, not the inset box.
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void DesktopCustomButton::enterEvent(QEnterEvent* event) {
    mHovered = true;
    // Repaints so the hover colour shows at once; leaveEvent does the same to drop it.
    update();
    QAbstractButton::enterEvent(event);
}

void DesktopCustomButton::leaveEvent(QEvent* event) {
    mHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// These three names skip DesktopControl's shared handling, and since ApplyOwnSetting does not know
// them either, ApplySetting reports them as not taken.
bool DesktopCustomButton::HasSharedSetting(const QString& name) const {
    return name != QLatin1String("Transparent") && name != QLatin1String("TextAlignment") &&
           name != QLatin1String("AllowAutoDeactivate");
}

bool DesktopCustomButton::ApplyOwnSetting(const QString& name, const Value& value) {
    // Everything the button draws with is read back from its settings when it paints, so
    // most settings only need to be known.
    static const QSet<QString> known = {QStringLiteral("InitialParent"),
                                        QStringLiteral("AccessibilityLabel"),
                                        QStringLiteral("CaptionAlign"),
                                        QStringLiteral("CaptionPlacement"),
                                        QStringLiteral("CaptionDeltaX"),
                                        QStringLiteral("CaptionDeltaY"),
                                        QStringLiteral("IconAlign"),
                                        QStringLiteral("IconDeltaX"),
                                        QStringLiteral("IconDeltaY"),
                                        QStringLiteral("HasDBBackColor"),
                                        QStringLiteral("DBBackColor"),
                                        QStringLiteral("HasHoverColor"),
                                        QStringLiteral("ButtonType"),
                                        QStringLiteral("AcceptFocus"),
                                        QStringLiteral("ToolButton"),
                                        QStringLiteral("DoubleBuffer"),
                                        QStringLiteral("Value"),
                                        QStringLiteral("MinWidth"),
                                        QStringLiteral("MaxWidth"),
                                        QStringLiteral("AutoWidth"),
                                        QStringLiteral("FocusDrawingType"),
                                        QStringLiteral("HasBorder"),
                                        QStringLiteral("ButtonColor"),
                                        QStringLiteral("DisabledButtonColor"),
                                        QStringLiteral("ButtonDownColor"),
                                        QStringLiteral("TextColor"),
                                        QStringLiteral("DisabledTextColor"),
                                        QStringLiteral("SplitLineColor"),
                                        QStringLiteral("UseSystemFocusColor"),
                                        QStringLiteral("FocusColor"),
                                        QStringLiteral("ButtonHoverColor"),
                                        QStringLiteral("BorderColor"),
                                        QStringLiteral("DisabledBorderColor"),
                                        QStringLiteral("SeparateDarkModeStyle"),
                                        QStringLiteral("DMButtonColor"),
                                        QStringLiteral("DMDisabledButtonColor"),
                                        QStringLiteral("DMButtonDownColor"),
                                        QStringLiteral("DMTextColor"),
                                        QStringLiteral("DMDisabledTextColor"),
                                        QStringLiteral("DMSplitLineColor"),
                                        QStringLiteral("DMUseSystemFocusColor"),
                                        QStringLiteral("DMFocusColor"),
                                        QStringLiteral("DMButtonHoverColor"),
                                        QStringLiteral("DMBorderColor"),
                                        QStringLiteral("DMDisabledBorderColor"),
                                        QStringLiteral("ButtonShape"),
                                        QStringLiteral("ArcSize")};
    if (name == QLatin1String("Caption")) {
        setText(value.toString());
        return true;
    }
    // Checked before the known set, which also lists AcceptFocus, so this name changes the focus
    // policy instead of only repainting.
    if (name == QLatin1String("AcceptFocus")) {
        setFocusPolicy(value.toBool() ? Qt::ClickFocus : Qt::NoFocus);
        return true;
    }
    // Repaints so the change shows; the value itself is read back through Setting() when painting.
    if (known.contains(name)) {
        update();
        return true;
    }
    return false;
}
