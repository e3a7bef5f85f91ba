/*
 * Wraps a QComboBox as a popup menu whose rows carry text and a tag. SelectionChanged reports the
 * chosen row as a temporary DesktopMenuItem built from its text and data. The row accessors check
 * the index with CheckRow and throw OutOfBoundsException.
 */
#include "platform/desktop_popup_menu.h"

#include <QSignalBlocker>

#include "platform/exceptions.h"

DesktopPopupMenu::DesktopPopupMenu(QWidget* parent) : QComboBox(parent), DesktopControl(this) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        // -1 means no selection, as after clear() or SetSelectedRowIndex(-1), so nothing is
        // raised.
        if (row < 0) return;
        // The item lives only for the Raise call; handlers must not keep a pointer or reference to
        // it.
        const DesktopMenuItem item(itemText(row), itemData(row));
        SelectionChanged.Raise(*this, item);
    });
}

void DesktopPopupMenu::CheckRow(int row) const {
    if (row < 0 || row >= count()) {
        throw OutOfBoundsException(QStringLiteral("Row %1 does not exist").arg(row));
    }
}

void DesktopPopupMenu::AddRow(const QString& text) {
    // Qt selects the first row added to an empty box; a new row selects nothing here.
    const bool wasEmpty = count() == 0;
    // Blocking signals stops Qt's automatic first selection, and its reset, from raising
    // SelectionChanged.
    const QSignalBlocker quiet(this);
    addItem(text);
    if (wasEmpty) setCurrentIndex(-1);
}

void DesktopPopupMenu::RemoveAllRows() { clear(); }

QString DesktopPopupMenu::RowTextAt(int row) const {
    CheckRow(row);
    return itemText(row);
}

Value DesktopPopupMenu::RowTagAt(int row) const {
    CheckRow(row);
    return itemData(row);
}

void DesktopPopupMenu::SetRowTagAt(int row, const Value& tag) {
    CheckRow(row);
    setItemData(row, tag);
}

void DesktopPopupMenu::SetSelectedRowIndex(int row) {
    // Negative rows skip the check and all clear the selection, so -5 acts like -1.
    if (row >= count()) CheckRow(row);
    setCurrentIndex(row < 0 ? -1 : row);
}

bool DesktopPopupMenu::ApplyOwnSetting(const QString& name, const Value& value) {
    if (name == QLatin1String("InitialValue")) {
        // Unlike AddRow, these addItem calls are not blocked, so filling an empty box selects row
        // 0 and raises SelectionChanged.
        clear();
        const QString rows = value.toString();
        // An empty setting gives no rows rather than one empty row.
        if (!rows.isEmpty()) {
            for (const QString& row : rows.split(QLatin1Char('\n'))) addItem(row);
        }
    } else if (name == QLatin1String("SelectedRowIndex")) {
        SetSelectedRowIndex(static_cast<int>(value.toLongLong()));
    } else {
        return false;
    }
    return true;
}
